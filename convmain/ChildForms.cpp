// Registry of child-window classes by form name.
#include "convmain/ChildForms.h"

#include <map>

namespace {

std::map<QString, TChildFormClass>& registry() {
    // A function-local static is built on first use, so registrations made during program start
    // always find it ready.
    static std::map<QString, TChildFormClass> r;
    return r;
}

}  // namespace

void registerChildForm(const QString& formName, TChildFormClass cls) {
    // Lowercased here and in the lookup, so names that differ only in case share one entry.
    registry()[formName.toLower()] = std::move(cls);
}

const TChildFormClass* childFormClass(const QString& formName) {
    auto it = registry().find(formName.toLower());
    return it == registry().end() ? nullptr : &it->second;
}
