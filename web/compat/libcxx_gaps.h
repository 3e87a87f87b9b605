// What Emscripten 3.1.6's C++ library lacks of C++20 and the shared sources use: the decimal
// std::from_chars (plain decimal notation, no leading blanks or plus sign, as the standard
// one reads it) and std::make_unique_for_overwrite for arrays. Included into every source of
// the browser build by the compiler's -include option.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    if (first == last || *first == ' ' || *first == '\t' || *first == '+' ||
        (last - first > 1 && (first[1] == 'x' || first[1] == 'X')))
        return {first, errc::invalid_argument};
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
template <class T>
requires std::is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t n) {
    return unique_ptr<T>(new remove_extent_t<T>[n]);
}
#endif

}  // namespace std
