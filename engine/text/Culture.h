#pragma once
// The conventions of a culture for numbers and dates: separators, signs, patterns and names.
// One culture is current (the invariant one until set); formatting and parsing use it unless
// they are given another. Built-in cultures: invariant (""), "en-US" and "de-DE".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace engine {

enum class CalendarWeekRule { FirstDay, FirstFullWeek, FirstFourDayWeek };

class Culture {
public:
    std::string name;  // "" for the invariant culture, else e.g. "de-DE"

    // Numbers.
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    int32_t numberDecimalDigits = 2;  // default decimals of the N and F formats
    std::string percentSymbol = "%";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    // Dates. The general form ("G") is shortDatePattern + " " + longTimePattern.
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    DayOfWeek firstDayOfWeek = DayOfWeek::Sunday;
    CalendarWeekRule calendarWeekRule = CalendarWeekRule::FirstDay;

    // The invariant culture (English names, "." decimals, "MM/dd/yyyy HH:mm:ss").
    static const Culture& invariant();
    // The current culture; the reference stays valid for the life of the program.
    static const Culture& current();
    // Makes a copy of the culture current; returns the previous one (to restore it later).
    static const Culture& setCurrent(const Culture& culture);
    // A built-in culture by name ("", "invariant", "en-US", "de-DE"); nullptr when unknown.
    static const Culture* find(std::string_view name);

    // The week number (1..53) of a date under this culture's week rule and first day of week.
    int32_t weekOfYear(const DateTime& date) const;

    bool operator==(const Culture&) const = default;
};

}  // namespace engine
