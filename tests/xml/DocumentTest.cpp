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

// Without a declaration a document is UTF-8 unless its bytes cannot be, and a blank before the declaration hides
// nothing of it.
TEST(Document, TheEncodingIsToldByTheDeclarationWhereverItStartsAndElseByTheBytes) {
    const std::string utf8 = "N\xC3\xA3o", windows1252 = "N\xE3o";
    const std::pair<std::string, std::string> cases[] = {
        {"<R>" + utf8 + "</R>", "Não"},
        {" \r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>" + utf8 + "</R>", "Não"},
        {"<R>" + windows1252 + "</R>", "Não"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R>" + windows1252 + "</R>", "Não"},
        {"<?xml version=\"1.0\"?><R>" + windows1252 + "</R>", "Não"},
        {"<?xml-stylesheet href=\"a.xsl\"?><R>" + utf8 + "</R>", "Não"},
    };
    const std::string path = TestPath("lido.xml");
    for (const auto& [content, expected] : cases) {
        WriteTestFile(path, content);
        CCFGeradorXML read;
        const TiXmlElement* root = nullptr;
        ASSERT_TRUE(read.LerArquivo(path, false, &root)) << content;
        std::string text;
        CCFGeradorXML::GetValorElemento(root, text);
        EXPECT_EQ(text, expected) << content;
    }
}
