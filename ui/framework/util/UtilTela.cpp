/*
 * Gathers stateless helpers that turn codes into texts, format values for devices and look up
 * settings. Most are thin calls to the base text, money and settings functions, with the choice of
 * arguments as their only content. The system lookups build on each other: a name is searched by
 * index, and the index found then gives the installation folder. Input that is not recognised
 * gives an empty text, -1, the Nenhum kind or a message number rather than an exception of their
 * own.
 */
#include "ui/framework/util/UtilTela.h"

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/records/cadastro/TipoAliquota.h"
#include "fiscal/paf/TextosRelatorios.h"
#include "ui/framework/util/MsgTela.h"

namespace {

// The highest system number accepted. It bounds both the range check before the cast to
// TipoSistema and the search by name, so a system numbered above it is not found until this is
// raised.
constexpr int kQuantidadeSistemas = 25;
constexpr std::string_view kValorEmpresaAnterior = "PrevEmp";

}  // namespace

// Tests whether the full name begins with the given one, not the reverse, so a name cut short by
// the printer still matches. The first match in table order wins, which is why the order of the
// entries matters when a cut name fits several.
CFTipoRelatorioGerencial GetTipoRelatorioGerencial(std::string_view nome) {
    using enum CFTipoRelatorioGerencial;
    using namespace TextoRelatorio;
    // "DAV" begins two other names, so it comes first.
    static constexpr std::pair<std::string_view, CFTipoRelatorioGerencial> kNomes[] = {
        {CurtoDAV, DAV},
        {CurtoDAVOS, DAVOS},
        {CurtoDAVsEmitidos, DAVsEmitidos},
        {CurtoMeiosPagamento, MeiosPagamento},
        {CurtoIdentificacao, IdentificacaoPAF},
        {CurtoPromissoria, Promissoria},
        {CurtoParametros, Parametros},
        {CurtoTEF, TEF},
    };
    for (const auto& [completo, tipo] : kNomes) {
        // An empty name is the beginning of every name and would match the first entry; this test
        // makes it end as Nenhum.
        if (!nome.empty() && ComecaSemCaixa(completo, nome))
            return tipo;
    }
    return Nenhum;
}

std::string GetDescricaoParcela(int32_t parcela) {
    return parcela == 0 ? "Entrada" : Formata("%iª Parcela", parcela);
}

std::string GetDescricaoTipoTributo(uint8_t tipoAliquota) {
    switch (tipoAliquota) {
        case TipoAliquota::ICMS: return "ICMS";
        case TipoAliquota::ISS: return "ISS";
    }
    return {};
}

// The profile is the index into the table: 0 gives "ND", 1 gives "W" and 9 gives "V"; from 10 on
// the text is empty.
std::string GetDescricaoPerfilPAF(uint8_t perfil) {
    static constexpr const char* kLetras[] = {"ND", "W", "X", "Y", "Z", "R", "S", "T", "U", "V"};
    return perfil < std::size(kLetras) ? kLetras[perfil] : "";
}

bool EhNumeroSerieEmulador(std::string_view numeroSerie) {
    static constexpr std::string_view kEmuladores[] = {"EMULADOR", "999999999", "EP081100000000000001",
                                                       "BE10EMULADOR00000000"};
    return std::ranges::any_of(kEmuladores, [&](std::string_view serie) { return IgualSemCaixa(serie, numeroSerie); });
}

// The position in the digit string is the value, so 'A' is found at 10. Upper-casing first makes
// 'a' give 10 as well.
int ValorDigitoHexadecimal(char digito) {
    const size_t valor = std::string_view("0123456789ABCDEF").find(Maiusculas({&digito, 1}));
    return valor == std::string_view::npos ? -1 : static_cast<int>(valor);
}

uint32_t DataAtual() {
    return CCFDataEx::Hoje().GetData();
}

std::string FormataDataSemSeparador(uint32_t data) {
    return FormataDataCampo(data);
}

std::string FormataValorSemSeparador(CURRENCY valor, int largura, bool somenteDigitos) {
    return FormataValorCampo(valor, 2, largura, somenteDigitos, /*comZeros=*/false);
}

std::string FormataTextoZeros(std::string_view texto, int largura, bool preencher) {
    return FormataValorCampo(texto, largura, preencher);
}

// Walks the pattern, taking a digit for each '#' and copying the points: "84713012" becomes
// "8471.30.12". Digits past the eighth are dropped, because the pattern ends there.
std::string FormataCodigoNCM(std::string_view codigo) {
    const std::string digitos = MantemDigitos(codigo);
    std::string texto;
    size_t usados = 0;
    for (const char lugar : std::string_view("####.##.##")) {
        // Checked before the point is copied, so a short code gets no trailing point: "8471" stays
        // "8471", and "84713" becomes "8471.3".
        if (usados == digitos.size())
            break;
        texto += lugar == '#' ? digitos[usados++] : lugar;
    }
    return texto;
}

void SomenteNumerosEVirgula(std::string& texto) {
    texto = MantemCaracteres(texto, "0123456789,");
}

uint16_t ConverteTextoParaWord(std::string_view texto) {
    return CYParaUInt16(ConverteTextoParaCY(texto));
}

CURRENCY ConvertePesoCodigoBalanca(std::string_view digitos, int decimais) {
    // Padding guarantees at least as many digits as there are decimals, so the split below is
    // valid. With 3 decimals, "01234" becomes "01,234", and "5" becomes "005" and then ",005".
    const std::string todos = PreencheEsquerda(digitos, decimais, '0');
    return ConverteTextoParaCY(Esquerda(todos, std::ssize(todos) - decimais) + "," + Direita(todos, decimais));
}

std::string GetNomeSistemaPorIndice(int indice) {
    return indice >= 1 && indice <= kQuantidadeSistemas ? GetNomeSistema(static_cast<TipoSistema>(indice)) : "";
}

// Linear search without regard to case. An empty name skips the loop and gives -1.
int GetIndiceNomeSistema(std::string_view nome) {
    for (int indice = 1; indice <= kQuantidadeSistemas && !nome.empty(); ++indice) {
        if (IgualSemCaixa(GetNomeSistemaPorIndice(indice), nome))
            return indice;
    }
    return -1;
}

// The folder is overwritten in either case. An unknown name and a system without a folder end the
// same way: empty folder and the same message number.
NumeroMensagem GetPathInstalacaoSistema(std::string_view nome, std::string& pasta) {
    const int indice = GetIndiceNomeSistema(nome);
    pasta = indice < 0 ? "" : GetPathInstalacao(static_cast<TipoSistema>(indice));
    return pasta.empty() ? Msg::SistemaNaoInstalado : 0;
}

bool GravaEmpresaAnterior(std::string_view subChave, std::string_view empresa) {
    return GravaPerfil(subChave, kValorEmpresaAnterior, empresa);
}

std::string LeEmpresaAnterior(std::string_view subChave) {
    return LePerfil(subChave, kValorEmpresaAnterior);
}

int32_t GetModeloBalanca() {
    return InteiroInicial(GetValorIni(IndiceIni::BalancaModelo));
}
