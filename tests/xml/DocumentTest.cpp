#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "tests/support/TestRoot.h"
#include "xml/CFGeradorXML.h"

// A document that declares an encoding is written in ASCII, every other letter as a reference to its character; one
// without is written in the system's own bytes. Either way a text comes back as it went in, sealed or not.
TEST(Document, EveryLetterReadsBackAsWrittenWhateverTheEncoding) {
    std::string letters = "\t\r\n";
    for (int letter = ' '; letter <= 0xFF; ++letter)
        letters += static_cast<char>(letter);
    const std::string name = "Pão – € œ Ÿ";
    const std::string path = TestPath("documento.xml");

    for (const char* encoding : {"", "utf-8", "ISO-8859-1"}) {
        for (const bool sealed : {false, true}) {
            SCOPED_TRACE(std::string(encoding) + (sealed ? " sealed" : ""));
            CCFGeradorXML written;
            TiXmlElement* root = written.IniciarDocumento("Documento", "1.0", encoding);
            CCFGeradorXML::AdicionarAtributo("Nome", name, root);
            CCFGeradorXML::AdicionarElemento("Texto", letters, root);
            ASSERT_TRUE(written.GravarArquivo(path, sealed));
            if (*encoding != '\0') {
                const std::string content = platform::ReadFile(path);
                EXPECT_TRUE(std::ranges::all_of(content, [](char c) { return static_cast<uint8_t>(c) < 0x80; }));
            }

            CCFGeradorXML read;
            const TiXmlElement* readRoot = nullptr;
            ASSERT_TRUE(read.LerArquivo(path, sealed, &readRoot));
            ASSERT_NE(readRoot, nullptr);
            std::string text;
            CCFGeradorXML::GetValorElemento(CCFGeradorXML::GetFilhos(readRoot).at(0), text);
            EXPECT_EQ(text, letters);
            EXPECT_EQ(CCFGeradorXML::GetAtributo(readRoot, "Nome"), name);
        }
    }
}
