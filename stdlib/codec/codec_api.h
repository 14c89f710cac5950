// The mark of what the item codec library shows to the libraries that link it; everything
// else in it stays hidden.
#pragma once

#define HART_CODEC_API __attribute__((visibility("default")))
