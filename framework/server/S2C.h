#pragma once
// A response packet: error 0 is success, -1 a transport failure, any other value a protocol
// error. A response type adds its fields (after S2C::jsonFields()).

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Json.h"
#include "framework/server/Packet.h"

namespace Zelkor {

struct S2C : public Packet {
    int32_t error = 0;

    static constexpr auto jsonFields() {
        return std::tuple_cat(Packet::jsonFields(), std::tuple{engine::jsonField("error", &S2C::error)});
    }

    bool isSuccess() const { return error == 0; }
    // A new response carrying only that error (pid 0).
    static std::shared_ptr<S2C> createError(int32_t error) {
        auto response = std::make_shared<S2C>();
        response->error = error;
        return response;
    }
    virtual std::string toJson() const { return engine::toJson(*this); }

};

}  // namespace Zelkor
