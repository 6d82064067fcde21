#pragma once
// Turns the JSON of an answer into the response type registered for its protocol number.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "framework/console/Console.h"
#include "framework/server/S2C.h"

namespace Zelkor {

class RealProtocolParser {
public:
    class IParser {
    public:
        virtual ~IParser() = default;
        // The response, or a response with error -1 (logged) for a text that is not one.
        virtual std::shared_ptr<S2C> parse(const std::string& text) const = 0;
    };

    template <class T>
    class Parser : public IParser {
    public:
        std::shared_ptr<S2C> parse(const std::string& text) const override {
            auto response = std::make_shared<T>();
            engine::JsonReadResult result = engine::fromJson(text, *response);
            if (!result.ok()) {
                Console::error("Failed parse response, {0}", result.isNull() ? std::string("null") : result.error);
                return S2C::createError(-1);
            }
            return response;
        }
    };

    // Registers a parser of T; a protocol already registered logs "Duplicated RealProtocolPasert
    // {0}" and keeps the first.
    template <class T>
    void addParser(int32_t protocol) {
        if (m_parsers.contains(protocol)) {
            Console::error("Duplicated RealProtocolPasert {0}", protocol);
            return;
        }
        m_parsers.emplace(protocol, std::make_unique<Parser<T>>());
    }
    // The parsed response; null when no parser is registered for the protocol.
    std::shared_ptr<S2C> parse(int32_t protocol, const std::string& text) const {
        auto it = m_parsers.find(protocol);
        return it == m_parsers.end() ? nullptr : it->second->parse(text);
    }

private:
    std::map<int32_t, std::unique_ptr<IParser>> m_parsers;
};

}  // namespace Zelkor
