// The pre-sale and DAV month files, layouts 1 to 3.

#include <optional>

#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/LayoutsPVDAV.h"
#include "data/files/conversion/PassosConversao.h"
#include "platform/FileSystem.h"

namespace {

// The month is the number in the last ten characters of a file's path: yyyymm.DAT.
constexpr size_t kCaracteresMes = 10;

// Converts the file of each month that `tabela` has and returns at the first failure; with no
// files listed it succeeds and writes nothing. One `converte` serves all the months, so it must
// not count records or keep other state between calls.
template <class Antigo, class Novo, class Converte>
HRESULT ConverteArquivosMes(const CCFConversaoBase& conversao, const DescricaoArquivo& tabela, Converte&& converte) {
    for (const std::string& arquivo : conversao.ListaArquivosPeriodo(conversao.GetArq(tabela), kCaracteresMes))
        CF_RETORNA_SE_FALHA((ConverteArquivo<Antigo, Novo>(arquivo, conversao.NoTrabalho(arquivo), converte)));
    return S_OK;
}

// ---- 1 to 2: wider records, and the batches take in what a separate file kept for them

void ConverteRegistroPVDAV(const REG_CF_PVDAV_V1& antigo, REG_CF_PVDAV& novo) {
    // The 193 bytes are a prefix of the current record, so a single copy puts each field at its
    // own offset. The old reserved bytes and seal lie beyond them and stay behind.
    std::memcpy(&novo, antigo.cDocumento, sizeof antigo.cDocumento);
}

void ConverteRegistroItemV01pV02(const REG_CF_PVDAV_ITEM_V1& antigo, REG_CF_PVDAV_ITEM_V2& novo) {
    std::memcpy(&novo, antigo.cItem, sizeof antigo.cItem);
}

void ConverteRegistroComposicao(const REG_CF_PVDAV_ITEM_COMPOSICAO_V1& antigo, REG_CF_PVDAV_ITEM_COMPOSICAO& novo) {
    std::memcpy(&novo, antigo.cComposicao, sizeof antigo.cComposicao);
}

void ConverteRegistroParcela(const REG_CF_PVDAV_PARCELA_V1& antigo, REG_CF_PVDAV_PARCELA& novo) {
    std::memcpy(&novo, antigo.cParcela, sizeof antigo.cParcela);
}

void ConverteRegistroInfoOS(const REG_CF_PVDAV_INFOOS_V1& antigo, REG_CF_PVDAV_INFOOS& novo) {
    // Only these 27 bytes are known to keep their offsets. The three texts go by name, so they do
    // not depend on where the current record places them.
    std::memcpy(&novo, antigo.cReferencias, sizeof antigo.cReferencias);
    CopiaCampo(novo.szNumeroSerie, antigo.szNumeroSerie);
    CopiaCampo(novo.szPlaca, antigo.szPlaca);
    CopiaCampo(novo.szRenavam, antigo.szRenavam);
}

// Copies the batch's own fields and adds the record that ulPosicaoComplemento names in the same
// month's CFPF file. That file is only read here; ExcluiComplementosLote deletes it once the
// converted files are back, so a step that runs again still finds it.
HRESULT ConverteArquivosLote(const CCFConversaoBase& conversao) {
    const std::string raizComplementos = conversao.GetDiretorio() + "/CFPF";
    for (const std::string& arquivo :
         conversao.ListaArquivosPeriodo(conversao.GetArq(Catalogo::PVDAVLoteItem), kCaracteresMes)) {
        CCFArqRegistros<REG_CF_PVDAV_ITEM_LOTE_COMPLEMENTO_V1> complementos;
        // For a path that ends in 202403.DAT the last ten characters give 202403, which picks the
        // CFPF file of that month.
        const std::string nomeComplementos =
            CCFArquivos::MontaArquivoMA(raizComplementos, CCFConversaoBase::NumeroNoFim(arquivo, kCaracteresMes));
        CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_PVDAV_ITEM_LOTE_V1, REG_CF_PVDAV_ITEM_LOTE>(
            arquivo, conversao.NoTrabalho(arquivo),
            [&](const REG_CF_PVDAV_ITEM_LOTE_V1& antigo, REG_CF_PVDAV_ITEM_LOTE& novo) -> HRESULT {
                novo.ulPonteiroLocalArmazenagem = antigo.ulPonteiroLocalArmazenagem;
                novo.ulPonteiroLoteES = antigo.ulPonteiroLoteES;
                novo.ulPonteiroVolumeES = antigo.ulPonteiroVolumeES;
                novo.ulPonteiroForLote = antigo.ulPonteiroForLote;
                novo.cTipoProducao = antigo.cTipoProducao;
                if (antigo.ulPosicaoComplemento == 0)
                    return S_OK;
                // Opened at the first batch that needs it and kept open for the rest of the month.
                // A month whose batches all have position 0 therefore converts without a CFPF
                // file, while a needed one that fails to open stops the step.
                if (!complementos.EstaAberto())
                    CF_RETORNA_SE_FALHA(complementos.Abrir(nomeComplementos, ModoArquivo::Leitura, Criacao::Nunca));
                REG_CF_PVDAV_ITEM_LOTE_COMPLEMENTO_V1 complemento;
                CF_RETORNA_SE_FALHA(complementos.Le(antigo.ulPosicaoComplemento, complemento));
                novo.vPIUnitario = complemento.vPIUnitario;
                novo.ulPonteiroTalvoControleFCI = complemento.ulPonteiroTalvoControleFCI;
                novo.ucConteudoImportado = complemento.ucConteudoImportado;
                return S_OK;
            })));
    }
    return S_OK;
}

// A replica takes its pre-sales from the server, already converted.
HRESULT PVDAVV01pV02(CCFConversaoBase& conversao) {
    if (conversao.GetLocal())
        return S_OK;
    CF_RETORNA_SE_FALHA(
        (ConverteArquivosMes<REG_CF_PVDAV_V1, REG_CF_PVDAV>(conversao, Catalogo::PVDAV, ConverteRegistroPVDAV)));
    // Items go only to layout 2 here, because their price tables come from documents already in
    // the current layout, which the next step reads.
    CF_RETORNA_SE_FALHA((ConverteArquivosMes<REG_CF_PVDAV_ITEM_V1, REG_CF_PVDAV_ITEM_V2>(conversao, Catalogo::PVDAVItem,
                                                                                         ConverteRegistroItemV01pV02)));
    CF_RETORNA_SE_FALHA((ConverteArquivosMes<REG_CF_PVDAV_ITEM_COMPOSICAO_V1, REG_CF_PVDAV_ITEM_COMPOSICAO>(
        conversao, Catalogo::PVDAVComposicao, ConverteRegistroComposicao)));
    CF_RETORNA_SE_FALHA(ConverteArquivosLote(conversao));
    CF_RETORNA_SE_FALHA((ConverteArquivosMes<REG_CF_PVDAV_PARCELA_V1, REG_CF_PVDAV_PARCELA>(
        conversao, Catalogo::PVDAVParcela, ConverteRegistroParcela)));
    return ConverteArquivosMes<REG_CF_PVDAV_INFOOS_V1, REG_CF_PVDAV_INFOOS>(conversao, Catalogo::PVDAVInfoOS,
                                                                            ConverteRegistroInfoOS);
}

// Once the batches are back, nothing reads these; one that cannot be deleted does no harm.
HRESULT ExcluiComplementosLote(const CCFConversaoBase& conversao) {
    if (conversao.GetLocal())
        return S_OK;
    const std::string pasta = conversao.GetDiretorio();
    for (const std::string& nome : platform::ListFiles(pasta, "CFPF*.DAT"))
        platform::Attempt([&] { platform::RemoveFile(ConcatenaPath(pasta, nome)); });
    return S_OK;
}

// ---- 2 to 3: each item takes the price table of its document for its kind

struct TabelasPreco {
    // Both tables are kept, as an item's kind is read only later, from its own record.
    uint32_t produto;
    uint32_t servico;
};

// The tables of the document that lists each item, in the order of the documents; `itens` records in the file
// `nomeItens`.
HRESULT LeTabelasDosItens(const std::string& documentos, const std::string& nomeItens, uint32_t itens,
                          std::vector<std::optional<TabelasPreco>>& porItem) {
    // Positions count from 1, so entry 0 is unused and the vector is one longer than the file's
    // record count. An entry still at nullopt after the reading is an item that no document lists.
    porItem.assign(static_cast<size_t>(itens) + 1, std::nullopt);
    CCFArqRegistros<REG_CF_PVDAV> arquivo;
    CF_RETORNA_SE_FALHA(arquivo.Abrir(documentos, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(arquivo));
    CF_RETORNA_SE_FALHA(arquivo.Percorre([&](uint32_t, const REG_CF_PVDAV& documento) -> HRESULT {
        // Without items there is no last position: position 0 with quantity 0 would wrap below
        // zero in the subtraction further down.
        if (documento.ulQtdItens == 0)
            return S_OK;
        CF_RETORNA_SE_FALHA(VerificaSequencia(nomeItens, itens, documento.ulPosicaoItens, documento.ulQtdItens));
        // Position 5 with 3 items gives 7, so entries 5, 6 and 7 are filled. Sum and counter have
        // 64 bits because a 32-bit counter could never pass a last position of 4294967295. When
        // two documents list the same item, the one read later wins.
        const uint64_t ultimo = uint64_t{documento.ulPosicaoItens} + documento.ulQtdItens - 1;
        for (uint64_t item = documento.ulPosicaoItens; item <= ultimo; ++item)
            porItem[item] =
                TabelasPreco{documento.ulPonteiroTabelaPrecoProduto, documento.ulPonteiroTabelaPrecoServico};
        return S_OK;
    }));
    return arquivo.Fechar();
}

// Converts each item file with the help of its month's documents, then goes over the months that
// have documents but no item file. The documents are only read; the files written are item files.
HRESULT PVDAVV02pV03(CCFConversaoBase& conversao) {
    const std::string raizItens = conversao.GetArq(Catalogo::PVDAVItem);
    const auto documentos = conversao.ListaArquivosPeriodo(conversao.GetArq(Catalogo::PVDAV), kCaracteresMes);
    for (const std::string& itens : conversao.ListaArquivosPeriodo(raizItens, kCaracteresMes)) {
        const uint32_t mes = CCFConversaoBase::NumeroNoFim(itens, kCaracteresMes);
        const std::string nomeDocumentos = CCFArquivos::MontaArquivoMA(conversao.GetArq(Catalogo::PVDAV), mes);
        std::vector<std::optional<TabelasPreco>> tabelas;
        // Without a document file `tabelas` stays empty, and the month's items are still
        // converted, with no price table assigned.
        if (platform::FileExists(nomeDocumentos)) {
            CCFArqEx arquivoItens(sizeof(REG_CF_PVDAV_ITEM_V2));
            uint32_t quantidade = 0;
            CF_RETORNA_SE_FALHA(
                arquivoItens.Abrir(itens, ModoArquivo::Leitura, sizeof(REG_CF_PVDAV_ITEM_V2), Criacao::Nunca));
            CF_RETORNA_SE_FALHA(arquivoItens.Conta(quantidade));
            CF_RETORNA_SE_FALHA(arquivoItens.Fechar());
            CF_RETORNA_SE_FALHA(LeTabelasDosItens(nomeDocumentos, itens, quantidade, tabelas));
        }
        // Starts again for each file. It matches the documents' positions only if the lambda runs
        // once for each record, in file order.
        uint32_t posicao = 0;
        CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_PVDAV_ITEM_V2, REG_CF_PVDAV_ITEM>(
            itens, conversao.NoTrabalho(itens), [&](const REG_CF_PVDAV_ITEM_V2& antigo, REG_CF_PVDAV_ITEM& novo) {
                // These 100 bytes keep their offsets. The price table now follows them and pushes
                // the remaining fields along, so those are copied by name.
                std::memcpy(&novo, antigo.cValores, sizeof antigo.cValores);
                novo.ulQuantItemComposicao = antigo.ulQuantItemComposicao;
                novo.ulDataInclusao = antigo.ulDataInclusao;
                novo.cSituacaoItem = antigo.cSituacaoItem;
                novo.cTipoDescontoDigitado = antigo.cTipoDescontoDigitado;
                novo.cTipoProdutoServico = antigo.cTipoProdutoServico;
                novo.cSituacaoTributaria = antigo.cSituacaoTributaria;
                // The increment stands in the first operand so that it happens for every record,
                // listed or not; the size test then guards both uses of the index.
                if (++posicao < tabelas.size() && tabelas[posicao]) {
                    // Any kind other than 'P' takes the service table: with tables 12 and 30, a
                    // 'P' item gets 12 and another gets 30.
                    const bool produto = novo.cTipoProdutoServico == 'P';
                    novo.ulPonteiroTabelaPreco = produto ? tabelas[posicao]->produto : tabelas[posicao]->servico;
                }
            })));
    }
    // A month of documents without items gets its empty item file, as it would have from the services; a document of
    // such a month that names items names what no file holds.
    for (const std::string& documento : documentos) {
        const std::string itens =
            CCFArquivos::MontaArquivoMA(raizItens, CCFConversaoBase::NumeroNoFim(documento, kCaracteresMes));
        if (platform::FileExists(itens))
            continue;
        std::vector<std::optional<TabelasPreco>> nenhuma;
        // Called for its check alone: with a count of 0, a document that names items is put to
        // VerificaSequencia against an empty file. `nenhuma` is not used afterwards.
        CF_RETORNA_SE_FALHA(LeTabelasDosItens(documento, itens, 0, nenhuma));
        CCFArqRegistros<REG_CF_PVDAV_ITEM> vazio;
        CF_RETORNA_SE_FALHA(vazio.Abrir(conversao.NoTrabalho(itens), ModoArquivo::Gravacao, Criacao::SeFaltar));
        CF_RETORNA_SE_FALHA(vazio.Fechar());
    }
    return S_OK;
}

constexpr PassoConversao kPassos[] = {
    {2, PVDAVV01pV02, ExcluiComplementosLote},
    {3, PVDAVV02pV03},
};

}  // namespace

// A const object at namespace scope is local to its source file by default; the extern declaration
// in PassosConversao.h is what lets other files link to this one.
const FamiliaConversao kConversaoPVDAV{FamiliaVersao::PVDAV, kPassos};
