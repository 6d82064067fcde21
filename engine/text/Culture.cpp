/*
 * Supplies the built-in cultures, tracks the current one and computes week numbers. setCurrent()
 * works under a mutex and publishes a pointer, which current() reads without the lock. A published
 * culture must therefore not be changed or removed afterwards. Week numbers depend only on the
 * culture's rule and first weekday, and come from two helpers: one counts from 1 January, the
 * other from the first sufficiently long week.
 */
#include "engine/text/Culture.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace engine {
namespace {

// Sets only what differs from the member defaults, which are the invariant culture's values.
Culture makeEnglishUs() {
    Culture c;
    c.name = "en-US";
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    return c;
}

Culture makeGerman() {
    Culture c;
    c.name = "de-DE";
    c.decimalSeparator = ",";
    c.groupSeparator = ".";
    c.dateSeparator = ".";
    c.shortDatePattern = "dd.MM.yyyy";
    c.longDatePattern = "dddd, d. MMMM yyyy";
    c.monthDayPattern = "d. MMMM";
    c.yearMonthPattern = "MMMM yyyy";
    c.amDesignator = "";
    c.pmDesignator = "";
    c.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                               "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    c.firstDayOfWeek = DayOfWeek::Monday;
    c.calendarWeekRule = CalendarWeekRule::FirstFourDayWeek;
    return c;
}

const Culture& builtinInvariant() {
    static const Culture culture;
    return culture;
}

// Cultures made current are kept for the life of the program so that references handed out by
// current() never dangle; equal cultures share one entry, so repeated switching stays bounded.
struct CurrentState {
    std::mutex mutex;
    // A deque, because appending leaves references to its elements valid; a growing vector would
    // move them.
    std::deque<Culture> interned;
    std::atomic<const Culture*> current{&builtinInvariant()};
};

CurrentState& state() {
    static CurrentState s;
    return s;
}

// Week 1 starts on 1 January and may be short. dayForJan1 can be negative and is right only modulo
// 7, which the + 14 corrects. Day 9 on weekday 3 with first day 0: January 1 is weekday 1, offset
// 1, (9 + 1) / 7 + 1 = week 2.
int32_t weekFirstDay(int32_t dayOfYear0, int32_t dayOfWeek, int32_t firstDay) {
    const int32_t dayForJan1 = dayOfWeek - dayOfYear0 % 7;
    const int32_t offset = ((dayForJan1 - firstDay) % 7 + 14) % 7;
    return (dayOfYear0 + offset) / 7 + 1;
}

int32_t weekFullDays(const DateTime& date, int32_t firstDay, int32_t fullDays) {
    const int32_t dayOfYear0 = date.dayOfYear() - 1;
    const int32_t dayForJan1 = static_cast<int32_t>(date.dayOfWeek()) - dayOfYear0 % 7;
    // Days from 1 January to the first week start. If at least fullDays days come before it, they
    // form week 1 and the start moves back a week. With firstDay 1 and fullDays 4, a year starting
    // on weekday 4 gives 4, moved to -3, so January 1 is in week 1; one starting on weekday 5
    // gives 3, so it belongs to the year before.
    int32_t offset = ((firstDay - dayForJan1) % 7 + 14) % 7;
    if (offset != 0 && offset >= fullDays) offset -= 7;
    const int32_t day = dayOfYear0 - offset;
    if (day >= 0) return day / 7 + 1;
    // The first days of the year belong to the last week of the previous year; year 1 has none.
    if (date.year() == 1) return 1;
    // Steps back to 31 December of the previous year, which lies well past any offset, so this
    // recurses only once.
    return weekFullDays(date.addDays(-(dayOfYear0 + 1)), firstDay, fullDays);
}

}  // namespace

const Culture& Culture::invariant() { return builtinInvariant(); }

const Culture& Culture::current() { return *state().current.load(std::memory_order_acquire); }

const Culture& Culture::setCurrent(const Culture& culture) {
    CurrentState& s = state();
    std::lock_guard lock(s.mutex);
    const Culture* previous = s.current.load(std::memory_order_acquire);
    const Culture* next = nullptr;
    // The name alone is not enough: an altered copy still called "de-DE" is interned as a culture
    // of its own.
    if (const Culture* builtin = find(culture.name); builtin && *builtin == culture) next = builtin;
    for (const Culture& known : s.interned) {
        if (next) break;
        if (known == culture) next = &known;
    }
    if (!next) next = &s.interned.emplace_back(culture);
    // Pairs with the acquire in current(), so a thread that sees the pointer also sees the
    // finished culture.
    s.current.store(next, std::memory_order_release);
    return *previous;
}

const Culture* Culture::find(std::string_view name) {
    static const Culture englishUs = makeEnglishUs();
    static const Culture german = makeGerman();
    if (name.empty() || name == "invariant") return &builtinInvariant();
    if (name == "en-US") return &englishUs;
    if (name == "de-DE") return &german;
    return nullptr;
}

int32_t Culture::weekOfYear(const DateTime& date) const {
    const auto firstDay = static_cast<int32_t>(firstDayOfWeek);
    switch (calendarWeekRule) {
        case CalendarWeekRule::FirstDay:
            return weekFirstDay(date.dayOfYear() - 1, static_cast<int32_t>(date.dayOfWeek()), firstDay);
        case CalendarWeekRule::FirstFullWeek:
            return weekFullDays(date, firstDay, 7);
        case CalendarWeekRule::FirstFourDayWeek:
            return weekFullDays(date, firstDay, 4);
    }
    // Reached only when the rule holds a value outside the enum.
    return 1;
}

}  // namespace engine
