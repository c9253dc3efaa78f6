// Conversions between the core's UTF-8 std::string and Qt's QString.
#pragma once

#include <QString>
#include <string>

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QString qs(const char* s) { return QString::fromUtf8(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
