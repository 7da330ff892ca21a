#pragma once

// The texts of the archive's exceptions. Players see them in the error box
// and they have always been spelled so; the log tells the details.
namespace ArchiveErrors {

inline constexpr const char* Compression = "Compression error";
inline constexpr const char* Uncompressing = "Error while uncompressing";
inline constexpr const char* Size_Mismatch = "Size missmatch when reading serializable file";
inline constexpr const char* Crc_Mismatch = "Crc32 missmatch when reading serializable file";
inline constexpr const char* Unknown_Object = "Unknown serializable polymorphic";

// Logs `detail` (printf-style, "Class::Operation -> what", no line end) and
// throws Nimbo::Exception with `message`.
[[noreturn]] void Fail(const char* message, const char* detail, ...) __attribute__((format(printf, 2, 3)));

} // namespace ArchiveErrors
