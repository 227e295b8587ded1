#pragma once
// HF_FOR_EACH(m, arg, a, b, c) expands to m(arg, a) m(arg, b) m(arg, c); up to 256 items.
#define HF_PARENS ()
#define HF_EXPAND(...) HF_EXPAND4(HF_EXPAND4(HF_EXPAND4(HF_EXPAND4(__VA_ARGS__))))
#define HF_EXPAND4(...) HF_EXPAND3(HF_EXPAND3(HF_EXPAND3(HF_EXPAND3(__VA_ARGS__))))
#define HF_EXPAND3(...) HF_EXPAND2(HF_EXPAND2(HF_EXPAND2(HF_EXPAND2(__VA_ARGS__))))
#define HF_EXPAND2(...) HF_EXPAND1(HF_EXPAND1(HF_EXPAND1(HF_EXPAND1(__VA_ARGS__))))
#define HF_EXPAND1(...) __VA_ARGS__
#define HF_FOR_EACH(macro, arg, ...) __VA_OPT__(HF_EXPAND(HF_FOR_EACH_HELPER(macro, arg, __VA_ARGS__)))
#define HF_FOR_EACH_HELPER(macro, arg, a1, ...) \
    macro(arg, a1) __VA_OPT__(HF_FOR_EACH_AGAIN HF_PARENS(macro, arg, __VA_ARGS__))
#define HF_FOR_EACH_AGAIN() HF_FOR_EACH_HELPER
#define HF_CONCAT_(a, b) a##b
#define HF_CONCAT(a, b) HF_CONCAT_(a, b)
