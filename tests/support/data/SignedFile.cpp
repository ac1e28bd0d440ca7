/*
 * Splits the last line from the content, writes its signature and the remainder as files, and lets
 * openssl recover the signed block, which must hold the MD5 digest of the remainder.
 */
#include "tests/support/data/SignedFile.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/TestRoot.h"

bool HasValidEad(std::string_view content) {
    // `EAD`, 256 lowercase hex digits for 128 signature bytes, and CR LF: 3 + 256 + 2.
    constexpr size_t kLine = 261;
    if (content.size() < kLine)
        return false;
    const std::string_view line = content.substr(content.size() - kLine);
    if (!line.starts_with("EAD") || line.find_first_not_of("0123456789abcdef", 3) != kLine - 2 ||
        !line.ends_with("\r\n"))
        return false;
    std::string signature;
    for (size_t i = 3; i < kLine - 2; i += 2)
        signature += static_cast<char>(std::stoi(std::string(line.substr(i, 2)), nullptr, 16));
    WriteTestFile(TestPath("ead/signature"), signature);
    WriteTestFile(TestPath("ead/content"), content.substr(0, content.size() - kLine));

    const auto openssl = [](const std::vector<std::string>& arguments) {
        return platform::Process("openssl", arguments, {.folder = TestPath("ead")}).Wait() == 0;
    };
    // The results are compared only if both commands succeeded, so files left by an earlier call
    // are not taken for new ones. The expected block is 1 + 16 + 111 = 128 bytes.
    return openssl({"dgst", "-md5", "-binary", "-out", "digest", "content"}) &&
           openssl({"pkeyutl", "-verifyrecover", "-pubin", "-inkey", TestPath("ead-public.pem"), "-pkeyopt",
                    "rsa_padding_mode:none", "-in", "signature", "-out", "block"}) &&
           platform::ReadFile(TestPath("ead/block")) ==
               '\x10' + platform::ReadFile(TestPath("ead/digest")) + std::string(111, '\0');
}
