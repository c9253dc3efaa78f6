// Name=value access to a list of lines.
#include "platform/StringList.h"

#include "platform/Text.h"

namespace zur {

std::string StringList::name(int i) const {
    const std::string& l = (*this)[i];
    const auto eq = l.find('=');
    return eq == std::string::npos ? l : l.substr(0, eq);
}

std::string StringList::valueFromIndex(int i) const {
    const std::string& l = (*this)[i];
    const auto eq = l.find('=');
    return eq == std::string::npos ? std::string() : l.substr(eq + 1);
}

int StringList::indexOfName(std::string_view n) const {
    // A line's name ends at its first '=', so a name with '=' in it names no line; any other
    // name is a line's name when the line has '=' right after as many bytes equal to it.
    if (n.find('=') != std::string_view::npos) return -1;
    for (int i = 0; i < count(); ++i) {
        const std::string& l = lines_[static_cast<size_t>(i)];
        if (l.size() > n.size() && l[n.size()] == '=' &&
            equalsNoCase(std::string_view(l).substr(0, n.size()), n))
            return i;
    }
    return -1;
}

std::string StringList::value(std::string_view n) const {
    const int i = indexOfName(n);
    return i < 0 ? std::string() : valueFromIndex(i);
}

void StringList::setValue(std::string_view n, std::string_view v) {
    const int i = indexOfName(n);
    std::string line = std::string(n) + "=" + std::string(v);
    if (i < 0)
        lines_.push_back(std::move(line));
    else
        lines_[static_cast<size_t>(i)] = std::string(name(i)) + "=" + std::string(v);
}

}  // namespace zur
