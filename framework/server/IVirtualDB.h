#pragma once
// A record of a virtual server, kept as JSON text in the preference store under its name.

#include <string>

namespace Zelkor {

class IVirtualDB {
public:
    virtual ~IVirtualDB() = default;
    virtual std::string getName() const = 0;
    // Sets the values of a new record.
    virtual void initialize() = 0;
    // Mends a record read from the store (members added since it was written, ...).
    virtual void checkMembers() = 0;
    // The record's JSON, indented by indent spaces (compact below 0): `return engine::toJson(*this, indent);`
    // (declare jsonFields() above it in the class).
    virtual std::string toJson(int indent) const = 0;
};

}  // namespace Zelkor
