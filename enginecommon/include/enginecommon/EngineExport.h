/* The mark of an engine's one exported C entry. Every engine is built with hidden visibility,
 * so only the entry marked with this macro can be found by the program that loads the library.
 * Usable from C and C++ (the engines' public headers include it). */
#ifndef ENGINECOMMON_ENGINE_EXPORT_H
#define ENGINECOMMON_ENGINE_EXPORT_H

#if defined(__GNUC__)
#define FUMIS_ENGINE_EXPORT __attribute__((visibility("default")))
#else
#define FUMIS_ENGINE_EXPORT
#endif

#endif /* ENGINECOMMON_ENGINE_EXPORT_H */
