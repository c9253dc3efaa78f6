// An ordered list of text lines with name=value access, as the return key and other lists use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zur {

// Lines are kept as given. names and values split at the first '='; name lookups ignore
// ASCII case, as the key list's readers expect.
class StringList {
public:
    StringList() = default;
    StringList(std::initializer_list<std::string> lines) : lines_(lines) {}

    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void insert(int index, std::string line) { lines_.insert(lines_.begin() + index, std::move(line)); }
    void clear() { lines_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }

    // The name part of line i (the whole line when it has no '=').
    std::string name(int i) const;
    // The value part of line i ("" when it has no '=').
    std::string valueFromIndex(int i) const;
    // Index of the first line whose name equals name without regard to ASCII case, or -1.
    int indexOfName(std::string_view name) const;
    // The value of the first line of that name, or "" when there is none.
    std::string value(std::string_view name) const;
    // Sets the value of the first line of that name, or appends name=value.
    void setValue(std::string_view name, std::string_view value);

private:
    std::vector<std::string> lines_;
};

}  // namespace zur
