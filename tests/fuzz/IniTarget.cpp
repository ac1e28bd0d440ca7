// The settings file of the installation, which any editor may have left in any state.

#include "base/settings/ArquivoIni.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "tests/fuzz/Target.h"

namespace {

// Both loops cast each number from 0 through this one to an IndiceIni, so a setting numbered above
// it would be neither written nor read here.
constexpr auto kLast = static_cast<int32_t>(IndiceIni::ImpressoraNaoFiscalImprimeAoGravar);

// Prepare must run first: it sets m_path, which Feed overwrites with each input before reading it
// back two ways, through GetValorIni and through platform::IniFile.
class Ini : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_path = GetPathArquivoIni();
        // The explicit length 9 keeps the part after the null; without it the string would end at
        // "nulo". The last value is exactly as long as Feed's limit of 259.
        const std::string values[] = {"",
                                      "Redução Z",
                                      " com brancos ",
                                      "\"entre aspas\"",
                                      "a=b;c",
                                      "linha\r\nnova",
                                      std::string("nulo\0meio", 9),
                                      "\xFF\xFE",
                                      std::string(259, 'x')};
        // The remainder deals the nine values out in turn: setting 8 gets the 259 x's and setting
        // 9 starts again with the empty text.
        for (int32_t i = 0; i <= kLast; ++i)
            Require(SetValorIni(static_cast<IndiceIni>(i), values[i % std::size(values)]), "a setting was not kept");
        const std::string written = platform::ReadFile(m_path);
        return {written,
                "; comentário\r\n[PAF]\r\n  GT = 123  \r\n[TEF]\r\nDiretorioTEFPayGoResposta=/tmp/x\r\n"
                "[Balanca]\r\nPorta\r\n=sem nome\r\n[ImpressoraFiscal\r\nFabricante=1\r\n"};
    }

    bool Feed(const std::string& bytes, size_t) override {
        platform::ReplaceFile(m_path, bytes);
        for (int32_t i = 0; i <= kLast; ++i)
            Require(GetValorIni(static_cast<IndiceIni>(i), "padrão").size() <= 259, "a setting is longer than 259");
        const platform::IniFile file(m_path);
        const std::vector<std::string> sections = file.Sections();
        for (const std::string& section : sections)
            for (const std::string& key : file.Keys(section))
                Require(file.Get(section, key).has_value(), "a listed key has no value");
        // A file without sections counts as refused, so each text from Prepare needs at least one,
        // or Run stops at that sample.
        return !sections.empty();
    }

private:
    std::string m_path;
};

}  // namespace

std::unique_ptr<Target> IniTarget() {
    return std::make_unique<Ini>();
}
