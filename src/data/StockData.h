#pragma once

namespace zelkon {

// A date and time as the database holds it; year 0 stands for no date.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    bool IsMidnight() const { return hour == 0 && minute == 0 && second == 0; }
    // Comparable as one number: yyyymmddhhmmss.
    long long Key() const {
        return ((((year * 100LL + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
    }
};

} // namespace zelkon
