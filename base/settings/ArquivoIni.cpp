/*
 * Stores and reads settings in an INI file, addressed by an index that a table turns into section
 * and key. Writing escapes the bytes that a line would lose, and reading restores them, so the two
 * escape functions must stay exact opposites. An unknown index makes a write return false and a
 * read return the fallback.
 */
#include "base/settings/ArquivoIni.h"

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "platform/IniFile.h"

namespace {

using namespace std::string_view_literals;

// Applies when reading, to the fallback as well; writing does not check the length.
constexpr size_t kMaiorValor = 259;

struct ChaveIni {
    std::string_view secao;
    std::string_view nome;
};

// The position of an entry is its IndiceIni value, so a new entry must take the same place in both
// lists.
constexpr ChaveIni kChaves[] = {
    {"PAF", "IdentificacaoPAF"},
    {"PAF", "NumeroSerie"},
    {"PAF", "GT"},
    {"PAF", "IE"},
    {"PAF", "IM"},
    {"PAF", "RazaoSocial"},
    {"PAF", "NomeAplicacao"},
    {"PAF", "VersaoAplicacao"},
    {"TEF", "DiretorioTEFPayGoRequisicao"},
    {"TEF", "DiretorioTEFPayGoResposta"},
    {"TEF", "DiretorioTEFTecbanRequisicao"},
    {"TEF", "DiretorioTEFTecbanResposta"},
    {"ImpressoraFiscal", "Fabricante"},
    {"ImpressoraFiscal", "NumeroSerie"},
    {"ImpressoraFiscal", "Convenio"},
    {"Balanca", "Modelo"},
    {"Balanca", "BitsPorSegundo"},
    {"Balanca", "BitsDeDados"},
    {"Balanca", "Paridade"},
    {"Balanca", "BitsDeParada"},
    {"Balanca", "Timeout"},
    {"Balanca", "TipoComunicacao"},
    {"Balanca", "Porta"},
    {"Balanca", "IP"},
    {"ImpressoraNaoFiscal", "Utiliza"},
    {"ImpressoraNaoFiscal", "Modelo"},
    {"ImpressoraNaoFiscal", "Porta"},
    {"ImpressoraNaoFiscal", "ImprimeAoGravar"},
};
// Catches a missing or extra entry, but not two entries that have changed places.
static_assert(std::size(kChaves) == static_cast<size_t>(IndiceIni::ImpressoraNaoFiscalImprimeAoGravar) + 1);

std::optional<ChaveIni> GetChave(IndiceIni indice) {
    // A negative index becomes a huge position, so one comparison covers both ends.
    const auto posicao = static_cast<size_t>(indice);
    return posicao < std::size(kChaves) ? std::optional(kChaves[posicao]) : std::nullopt;
}

// Inverted and scrambled values hold bytes that an INI line would lose. Those alone are written as the escape byte and
// a letter. The escape byte is the inverse of NUL, which no text contains.
constexpr char kEscape = '\xFF';
// This must remain the beginning of kEscapados, because a position found in either one selects the
// letter in kLetras. The sv suffix keeps the NUL and what follows it in the view.
constexpr std::string_view kSempreEscapados = "\n\r\0\xFF"sv;
constexpr std::string_view kEscapados = "\n\r\0\xFF \t\""sv;  // the last three only at either end of the value
constexpr std::string_view kLetras = "nr0estq";
static_assert(kEscapados.size() == kLetras.size());

std::string Escapa(std::string_view valor) {
    std::string linha;
    for (size_t i = 0; i < valor.size(); ++i) {
        // A space is escaped only where trimming could remove it: in a value of space, a, space,
        // b, the first becomes the escape byte and s, and the second stays.
        const bool naPonta = i == 0 || i + 1 == valor.size();
        const size_t escapado = (naPonta ? kEscapados : kSempreEscapados).find(valor[i]);
        if (escapado == std::string_view::npos)
            linha += valor[i];
        else
            linha += {kEscape, kLetras[escapado]};
    }
    return linha;
}

std::string Desescapa(std::string_view linha) {
    std::string valor;
    for (size_t i = 0; i < linha.size(); ++i) {
        const bool escape = linha[i] == kEscape && i + 1 < linha.size();
        const size_t letra = escape ? kLetras.find(linha[i + 1]) : std::string_view::npos;
        // An escape byte at the end or before an unknown letter is kept as it is, and the next
        // character is then read normally.
        if (letra == std::string_view::npos) {
            valor += linha[i];
        } else {
            valor += kEscapados[letra];
            ++i;
        }
    }
    return valor;
}

}  // namespace

std::string GetPathArquivoIni() {
    return PathDentroDe(GetPathInstalacao(), "ZQECF.ini");
}

bool SetValorIni(IndiceIni indice, std::string_view texto) {
    const auto chave = GetChave(indice);
    if (!chave)
        return false;
    const platform::IniFile arquivo(GetPathArquivoIni());
    // The lambda refers to locals and to the caller's text, so it must not be kept beyond this
    // call.
    return GravaConfiguracoes(arquivo, [&] { arquivo.Set(chave->secao, chave->nome, Escapa(texto)); });
}

bool SetValorIniInteiro(IndiceIni indice, int64_t valor) {
    return SetValorIni(indice, std::to_string(valor));
}

std::string GetValorIni(IndiceIni indice, std::string_view padrao) {
    const auto chave = GetChave(indice);
    const auto linha = chave ? platform::IniFile(GetPathArquivoIni()).Get(chave->secao, chave->nome) : std::nullopt;
    // The cut comes after unescaping, so it counts the bytes of the value itself and cannot split
    // an escape pair.
    return (linha ? Desescapa(*linha) : std::string(padrao)).substr(0, kMaiorValor);
}
