// Integer arithmetic the way the program's formulas are written: division that drops the
// fraction, and rounding to the nearest integer with an exact half going to the even one.
#pragma once

namespace design {

// num / den rounded to the nearest integer, an exact half to the even neighbour (den > 0).
inline int round_half_even(long num, long den) {
    long q = num / den;
    long rem = num % den;
    if (rem < 0) {  // make the remainder non-negative: num = q * den + rem, 0 <= rem < den
        rem += den;
        --q;
    }
    const long twice = 2 * rem;
    if (twice > den || (twice == den && (q % 2 != 0))) ++q;
    return int(q);
}

}  // namespace design
