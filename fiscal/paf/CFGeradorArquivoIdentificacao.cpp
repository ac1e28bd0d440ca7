/*
 * Writes the list of the program's files with their MD5s into a signed file, then stores the MD5
 * of that file in the settings, where the R01 lines of the registers file read it. The order
 * matters: the settings are opened before anything is written, and the digest is taken only from
 * the finished file. A failure at any step returns false, with its text in m_falha.
 */
#include "fiscal/paf/CFGeradorArquivoIdentificacao.h"

#include "base/IdentidadePAF.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Paths.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/files/CFArqBase.h"
#include "fiscal/paf/ArquivosAutenticados.h"
#include "fiscal/paf/CFLinhas.h"

namespace Leiaute {
namespace {

constexpr auto kN1 =
    Fixo("N1", {{"CNPJ", Texto, 14}, {"IE", Texto, 14}, {"IM", Texto, 14}, {"Razão social", Texto, 50}});
static_assert(kN1.Largura() == 94);

constexpr auto kN2 = Fixo("N2", {{"Laudo", Texto, 10}, {"Nome", Texto, 50}, {"Versão", Texto, 10}});
static_assert(kN2.Largura() == 72);

constexpr auto kN3 = Fixo("N3", {{"Arquivo", Texto, 50}, {"MD5", Texto, 32}});
static_assert(kN3.Largura() == 84);

constexpr auto kN9 = Fixo("N9", {{"CNPJ", Texto, 14}, {"IE", Texto, 14}, {"Registros N3", Numero, 6}});
static_assert(kN9.Largura() == 36);

}  // namespace
}  // namespace Leiaute

namespace {

// Changes the whole line after it is composed, so the line has to go in through AdicionaPronta
// with its type given apart. Only the N1 passes here: the N2 and the N3 keep their case.
template <const auto& tabela>
void AdicionaEmMaiusculas(CCFLinhas& linhas, const auto&... dados) {
    linhas.AdicionaPronta(tabela.tipo, RemoveAcentos(Maiusculas(linhas.Compoe<tabela>(dados...))));
}

}  // namespace

bool CCFGeradorArquivoIdentificacao::GerarArquivo() {
    // Otherwise GetFalha would go on giving the text of an earlier run after a success.
    m_falha.clear();
    if (!CCFAcessoRegistry::InicializaRegistryPAF())
        return FalhaNasConfiguracoes();
    const std::tuple desenvolvedora("CNPJ"_c = SomenteNumeros(GetCNPJDesenvolvedora()),
                                    "IE"_c = GetInscricaoEstadualDesenvolvedora());
    CCFLinhas linhas;
    AdicionaEmMaiusculas<Leiaute::kN1>(linhas, desenvolvedora, "IM"_c = GetInscricaoMunicipalDesenvolvedora(),
                                       "Razão social"_c = GetRazaoSocialDesenvolvedora());
    linhas.Adiciona<Leiaute::kN2>("Laudo"_c = GetNumeroLaudoPAF(), "Nome"_c = GetNomeComercialPAF(),
                                  "Versão"_c = GetVersaoPAF());

    // Each file under its name here, in its own case, so that the name finds the file whose digest it gives.
    std::vector<ArquivoAutenticado> arquivos = GetArquivosAutenticados();
    std::ranges::sort(arquivos, {}, &ArquivoAutenticado::nome);
    for (const ArquivoAutenticado& arquivo : arquivos)
        linhas.Adiciona<Leiaute::kN3>("Arquivo"_c = arquivo.nome, "MD5"_c = GetMD5Autenticado(arquivo));
    linhas.Adiciona<Leiaute::kN9>(desenvolvedora, "Registros N3"_c = arquivos.size());

    if (!EscreveLinhas(GetNomeArquivo(), linhas, Assinatura::EAD, &m_falha))
        return false;
    // Read back from the disk, so that the digest covers the signed file as it stands and not only
    // the lines composed here.
    const std::string md5 = GerarMD5Arquivo(GetNomeArquivo());
    if (md5.empty()) {
        m_falha = PreencheMensagem(LeTextoMensagem(Msg::ArquivoNaoLidoParaMD5), GetNomeArquivo());
        return false;
    }
    // The right side runs only when the MD5 could not be stored: it sets the text and gives back
    // false.
    return CCFAcessoRegistry::SetIdentificacaoPAF(md5) || FalhaNasConfiguracoes();
}

bool CCFGeradorArquivoIdentificacao::FalhaNasConfiguracoes() {
    m_falha = TextoDaFalhaDasConfiguracoes();
    return false;
}

std::string CCFGeradorArquivoIdentificacao::GetNomeArquivo() {
    return PathDentroDe(GetPathInstalacao(), GetNomeArquivoIdentificacaoPAF());
}
