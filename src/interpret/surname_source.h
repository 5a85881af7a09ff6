// SurnameSource: the current record of the surname table, as the draw reads it. The window
// implements it over the table; tests and the command line give fixed records.
#pragma once

#include <string>

class SurnameSource {
public:
    virtual ~SurnameSource() = default;
    // The fields "Surname" and "Blazon" of the current record.
    virtual std::string CurrentSurname() const = 0;
    virtual std::string CurrentBlazon() const = 0;
};

// One fixed record.
class FixedSurnameSource : public SurnameSource {
public:
    FixedSurnameSource(std::string surname, std::string blazon) : surname(std::move(surname)), blazon(std::move(blazon)) {}
    std::string CurrentSurname() const override { return surname; }
    std::string CurrentBlazon() const override { return blazon; }

    std::string surname;
    std::string blazon;
};
