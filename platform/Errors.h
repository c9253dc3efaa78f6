// The kinds of failure the programs raise and explain; UDF_ExceptionText picks its text by kind.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zur {

// Base of every failure the programs raise themselves. className() is the name the
// explanation shows for a kind it has no own text for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* className() const { return "Exception"; }
};

// A kind of failure that carries only its message; Tag names it.
template <typename Tag>
class ErrorKind : public Error {
public:
    using Error::Error;
    const char* className() const override { return Tag::name; }
};

struct ConvertTag {
    static constexpr const char* name = "EConvertError";
};
struct DivByZeroTag {
    static constexpr const char* name = "EDivByZero";
};
struct IntOverflowTag {
    static constexpr const char* name = "EIntOverflow";
};
struct MathTag {
    static constexpr const char* name = "EMathError";
};
struct RangeTag {
    static constexpr const char* name = "ERangeError";
};
struct FOpenTag {
    static constexpr const char* name = "EFOpenError";
};
struct OutOfMemoryTag {
    static constexpr const char* name = "EOutOfMemory";
};
struct RegistryTag {
    static constexpr const char* name = "ERegistryException";
};

using EConvertError = ErrorKind<ConvertTag>;     // a text that is not a number or date
using EDivByZero = ErrorKind<DivByZeroTag>;      // integer division by zero
using EIntOverflow = ErrorKind<IntOverflowTag>;  // integer overflow
using EMathError = ErrorKind<MathTag>;           // floating-point error
using ERangeError = ErrorKind<RangeTag>;         // value out of range
using EFOpenError = ErrorKind<FOpenTag>;         // a file that cannot be opened
using EOutOfMemory = ErrorKind<OutOfMemoryTag>;
using ERegistryException = ErrorKind<RegistryTag>;  // a registry value of another type

// Input/output or system-call failure with its error number.
class EInOutError : public Error {
public:
    EInOutError(int code, const std::string& msg) : Error(msg), code_(code) {}
    int code() const { return code_; }
    const char* className() const override { return "EInOutError"; }

private:
    int code_;
};

// A database failure without an engine code (a missing parameter, a bad field name).
class EDatabaseError : public Error {
public:
    explicit EDatabaseError(const std::string& msg, int helpContext = 0) : Error(msg), help_(helpContext) {}
    int helpContext() const { return help_; }
    const char* className() const override { return "EDatabaseError"; }

private:
    int help_;
};

// A failure reported by the database engine: its code and every message it gave.
class EDBEngineError : public EDatabaseError {
public:
    EDBEngineError(int code, std::vector<std::string> messages)
        : EDatabaseError(messages.empty() ? std::string() : messages.front()),
          code_(code),
          messages_(std::move(messages)) {}
    int errorCode() const { return code_; }
    const std::vector<std::string>& messages() const { return messages_; }
    const char* className() const override { return "EDBEngineError"; }

private:
    int code_;
    std::vector<std::string> messages_;
};

}  // namespace zur
