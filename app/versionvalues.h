/* The program's version resource values: the one place they are kept. Read by the C++ build of
   the version block and by the Windows resource script, so only preprocessor lines may stand here. */
#ifndef BLOCKCALC_APP_VERSIONVALUES_H
#define BLOCKCALC_APP_VERSIONVALUES_H

#define BLOCKCALC_FILEVERSION 1, 0, 0, 1
#define BLOCKCALC_PRODUCTVERSION 1, 0, 0, 1
#define BLOCKCALC_FILEFLAGSMASK 0x3F
#define BLOCKCALC_FILEFLAGS 0x0
#define BLOCKCALC_FILEOS 0x4 /* 32-bit Windows */
#define BLOCKCALC_FILETYPE 0x1 /* application */
#define BLOCKCALC_FILESUBTYPE 0x0

/* Russian, code page 1251; the string table's key must spell the same two numbers. */
#define BLOCKCALC_LANGUAGE 0x0419
#define BLOCKCALC_CODEPAGE 0x04E3
#define BLOCKCALC_STRINGTABLE "041904E3"

/* The string entries. The string product version reads 1.0.0.0 beside the fixed 1.0.0.1 on purpose. */
#define BLOCKCALC_COMPANYNAME "blockcalc"
#define BLOCKCALC_FILEDESCRIPTION ""
#define BLOCKCALC_FILEVERSION_STR "1.0.0.1"
#define BLOCKCALC_INTERNALNAME ""
#define BLOCKCALC_LEGALCOPYRIGHT ""
#define BLOCKCALC_LEGALTRADEMARKS ""
#define BLOCKCALC_ORIGINALFILENAME ""
#define BLOCKCALC_PRODUCTNAME ""
#define BLOCKCALC_PRODUCTVERSION_STR "1.0.0.0"
#define BLOCKCALC_COMMENTS ""

#endif
