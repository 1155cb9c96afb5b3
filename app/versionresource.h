// The program's version block values, gathered from app/versionvalues.h for the C++ builder.
#pragma once

#include <cstdint>

#include "app/versionvalues.h"
#include "platform/versionblock.h"

namespace app {

// Gathers the preprocessor values into one object in a constant expression, so the block builder
// can serialize it while compiling. The numbers go in as they stand and the narrow strings are
// widened to the block's 16-bit text. The check below ties the spelled-out table key to the
// language and code page given here.
constexpr platform::versionblock::Values ProgramVersionValues() {
    using platform::versionblock::U;
    using platform::versionblock::Widen;
    platform::versionblock::Values v;
    // The macro expands to four numbers with commas, so the braces are what make it an
    // initializer: 1, 0, 0, 1.
    v.fileVersion = {BLOCKCALC_FILEVERSION};
    v.productVersion = {BLOCKCALC_PRODUCTVERSION};
    v.flagsMask = BLOCKCALC_FILEFLAGSMASK;
    v.flags = BLOCKCALC_FILEFLAGS;
    v.os = BLOCKCALC_FILEOS;
    v.fileType = BLOCKCALC_FILETYPE;
    v.fileSubtype = BLOCKCALC_FILESUBTYPE;
    v.language = BLOCKCALC_LANGUAGE;
    v.codePage = BLOCKCALC_CODEPAGE;
    v.strings = {
        {U(u"CompanyName"), Widen(BLOCKCALC_COMPANYNAME)},
        {U(u"FileDescription"), Widen(BLOCKCALC_FILEDESCRIPTION)},
        {U(u"FileVersion"), Widen(BLOCKCALC_FILEVERSION_STR)},
        {U(u"InternalName"), Widen(BLOCKCALC_INTERNALNAME)},
        {U(u"LegalCopyright"), Widen(BLOCKCALC_LEGALCOPYRIGHT)},
        {U(u"LegalTrademarks"), Widen(BLOCKCALC_LEGALTRADEMARKS)},
        {U(u"OriginalFilename"), Widen(BLOCKCALC_ORIGINALFILENAME)},
        {U(u"ProductName"), Widen(BLOCKCALC_PRODUCTNAME)},
        {U(u"ProductVersion"), Widen(BLOCKCALC_PRODUCTVERSION_STR)},
        {U(u"Comments"), Widen(BLOCKCALC_COMMENTS)},
    };
    return v;
}

// The empty u"" joins the narrow literal and makes the whole of it 16-bit. Language 0x0419 and
// code page 0x04E3 must give "041904E3"; changing one side alone stops the build.
static_assert(platform::versionblock::TableKey(BLOCKCALC_LANGUAGE, BLOCKCALC_CODEPAGE) ==
                  platform::versionblock::U(u"" BLOCKCALC_STRINGTABLE),
              "the string table key must spell the language and code page");

}  // namespace app
