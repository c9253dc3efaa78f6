// The registry, emulated in one INI file per root under $ZUR_ROOT/registry/: keys are
// sections named by their path, values are string entries of the section.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zur {

enum class RegRoot { CurrentUser, LocalMachine };

// Text values are written in quotes, integers as dword:<8 hex digits>.
// Key paths are written with backslashes; leading, trailing and doubled backslashes do not
// matter, and neither does the ASCII case of key or value names. Names and values keep
// every character (blanks at either end, '=', line breaks), escaped in the file. A key
// exists when it was written or created, or when one of its sub-keys exists. Reads never
// create the file; a write creates the file and the key.
class Registry {
public:
    explicit Registry(RegRoot root) : root_(root) {}

    // $ZUR_ROOT/registry/HKEY_CURRENT_USER.ini or .../HKEY_LOCAL_MACHINE.ini.
    static std::filesystem::path fileOf(RegRoot root);

    bool keyExists(std::string_view key) const;
    bool valueExists(std::string_view key, std::string_view name) const;
    // "" when the key or value is missing; ERegistryException when the value is an integer.
    std::string readString(std::string_view key, std::string_view name) const;
    // An integer value (as the browser's ProxyEnable); ERegistryException when the value is
    // missing or is a text.
    int32_t readInteger(std::string_view key, std::string_view name) const;
    // Names of the key's values, as first written, in file order.
    std::vector<std::string> valueNames(std::string_view key) const;

    // Failures (the folder or file cannot be written) raise EInOutError.
    void createKey(std::string_view key);
    void writeString(std::string_view key, std::string_view name, std::string_view value);
    void writeInteger(std::string_view key, std::string_view name, int32_t value);
    void deleteValue(std::string_view key, std::string_view name);

private:
    RegRoot root_;
};

}  // namespace zur
