/*
 * Runs launcher::sha256 on inputs of chosen lengths, turns the digest bytes into lower-case hex
 * and compares the text with known digests.
 */
#include <gtest/gtest.h>

#include <string>

#include "launcher/sha256.h"

namespace {

std::string hex(std::string_view data)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The unsigned type keeps b >> 4 within 0 to 15: 0xe9 gives 14 and 9, hence "e9". A negative
    // char would index before the table.
    for (unsigned char b : launcher::sha256(data)) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Digests computed apart from this code, at the lengths where the padding takes one more block.
TEST(Sha256, KnownDigestsAroundTheBlockBoundaries)
{
    // Padding adds at least 9 bytes, so 55 fill one 64-byte block exactly and 56 need a second;
    // 119 likewise fill two. A std::string with a given length also carries the zero byte in the
    // last case.
    struct Case {
        std::string data;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(128, 'a'), "6836cf13bac400e9105071cd6af47084dfacad4e5e302c94bfed24e013afb73e"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("\xe9\x00\xff", 3), "b83fbd7c0df86f614ac85ae06b4f9424d69e54c2b4656abc400c7041440bd24c"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.data), c.digest) << c.data.size() << " bytes";
}

}  // namespace
