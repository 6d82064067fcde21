#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// One tutorial step: its template under "Tutorial/", the control it points at, timings and text.
class TutorialRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    const std::string& templateName() const { return m_templateName; }
    // Tag of the control the step points at.
    const std::string& tagName() const { return m_tagName; }
    float openDelayTime() const { return m_openDelayTime; }
    float fadeOpenTime() const { return m_fadeOpenTime; }
    float fadeCloseTime() const { return m_fadeCloseTime; }
    float closeDelayTime() const { return m_closeDelayTime; }
    int32_t descId() const { return m_descId; }
    // 0 or less ends the chain.
    int32_t nextId() const { return m_nextId; }
    bool isTimeStop() const { return m_isTimeStop; }

private:
    std::string m_templateName;
    std::string m_tagName;
    float m_openDelayTime = 0.0f;
    float m_fadeOpenTime = 0.0f;
    float m_fadeCloseTime = 0.0f;
    float m_closeDelayTime = 0.0f;
    int32_t m_descId = 0;
    int32_t m_nextId = 0;
    bool m_isTimeStop = false;
};

class TutorialTable : public Zelkor::Table<TutorialRow> {};

}  // namespace tidewake
