#pragma once

// Makes "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝" draw in IPA P Gothic / IPA P Mincho
// where the former are not installed.
void installFontSubstitutes();
