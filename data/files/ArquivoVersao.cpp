/*
 * Keeps the record of layout versions that tells whether stored data fits this build. One table
 * maps each family to its field, so reading, comparing and writing go by the same order. Changes
 * go through a single read, modify and write cycle on record zero, while creation writes a whole
 * new file from kVersaoAtual without opening the table's file object.
 */
#include "data/files/ArquivoVersao.h"

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "platform/FileSystem.h"

namespace {

// Indexed by FamiliaVersao.
constexpr uint16_t REG_CF_VERSAO::*kCampoDaFamilia[] = {
    &REG_CF_VERSAO::usVersaoMestre,     &REG_CF_VERSAO::usVersaoConexaoTalvo, &REG_CF_VERSAO::usVersaoCupomFiscal,
    &REG_CF_VERSAO::usVersaoIntegracao, &REG_CF_VERSAO::usVersaoLog,          &REG_CF_VERSAO::usVersaoMapaResumo,
    &REG_CF_VERSAO::usVersaoPVDAV,      &REG_CF_VERSAO::usVersaoRelatorio,
};
// Catches a family inserted before Relatorio without its field, but not fields listed in the wrong
// order.
static_assert(std::size(kCampoDaFamilia) == static_cast<size_t>(FamiliaVersao::Relatorio) + 1);

HRESULT AlteraArquivoVersao(CCFArqBufferMestre& tabela, const std::function<void(REG_CF_VERSAO&)>& altera) {
    CF_RETORNA_SE_FALHA(tabela.AbreArquivo(tabela.versao, ModoArquivo::Gravacao, Criacao::SeFaltar));
    REG_CF_VERSAO versao{};
    HRESULT hr = tabela.versao.LeRegistroZero(versao);
    if (Succeeded(hr)) {
        // Set before altera runs, because GravaVersao copies this date into an empty creation
        // date.
        versao.ulDataUltimaConversao = CCFDataEx::Hoje().GetData();
        altera(versao);
        hr = tabela.versao.GravaRegistroZero(versao);
    }
    // Closes after a failed read or write too; the earlier failure is the one returned.
    const HRESULT fechamento = tabela.versao.Fechar();
    return Failed(hr) ? hr : fechamento;
}

}  // namespace

uint16_t GetVersaoFamilia(const REG_CF_VERSAO& versao, FamiliaVersao familia) {
    return versao.*kCampoDaFamilia[static_cast<size_t>(familia)];
}

SituacaoVersao ComparaVersao(const REG_CF_VERSAO& versao) {
    SituacaoVersao situacao = SituacaoVersao::Atual;
    for (const auto campo : kCampoDaFamilia) {
        // A newer family settles the answer, while an older one is only noted, since a later
        // family may still be newer: Mestre 7 against 8, then Log 2 against 1, gives MaisNova.
        // usVersaoECF takes no part.
        if (versao.*campo > kVersaoAtual.*campo)
            return SituacaoVersao::MaisNova;
        if (versao.*campo < kVersaoAtual.*campo)
            situacao = SituacaoVersao::Antiga;
    }
    return situacao;
}

HRESULT LeArquivoVersao(CCFArqBufferMestre& tabela, REG_CF_VERSAO& versao) {
    // If the open fails, the caller is left with zeros, not old values.
    versao = {};
    CF_RETORNA_SE_FALHA(tabela.AbreArquivo(tabela.versao, ModoArquivo::Leitura, Criacao::Nunca));
    const HRESULT hr = tabela.versao.LeRegistroZero(versao);
    const HRESULT fechamento = tabela.versao.Fechar();
    return Failed(hr) ? hr : fechamento;
}

HRESULT RecusaVersaoMaisNova(const CCFArqBufferMestre& tabela) {
    const HRESULT hr = Falha(Msg::VersaoIncompativel);
    // Lets ArquivoDaFalha find the name for this same hr later on this thread.
    GuardaArquivoDaFalha(hr, tabela.versao.GetNome());
    return hr;
}

HRESULT CriaArquivoVersao(CCFArqBufferMestre& tabela) {
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    REG_CF_VERSAO versao = kVersaoAtual;
    versao.ulDataCriacao = versao.ulDataUltimaConversao = CCFDataEx::Hoje().GetData();
    // In one step: a version file of zeros, left by a crash, would have current data converted as the oldest.
    return FalhaDaCausa(platform::ErrorOf([&] {
        platform::CreateFileWithContent(ConcatenaPath(tabela.GetDiretorio(), Catalogo::Versao.nome),
                                        {reinterpret_cast<const char*>(&versao), sizeof versao});
    }));
}

HRESULT GravaVersao(CCFArqBufferMestre& tabela, FamiliaVersao familia, uint16_t numero) {
    return AlteraArquivoVersao(tabela, [&](REG_CF_VERSAO& versao) {
        versao.*kCampoDaFamilia[static_cast<size_t>(familia)] = numero;
        // An existing creation date survives later conversions.
        if (versao.ulDataCriacao == 0)
            versao.ulDataCriacao = versao.ulDataUltimaConversao;
    });
}

HRESULT GravaVersaoECF(CCFArqBufferMestre& tabela) {
    return AlteraArquivoVersao(tabela, [](REG_CF_VERSAO& versao) { versao.usVersaoECF = kVersaoAtual.usVersaoECF; });
}
