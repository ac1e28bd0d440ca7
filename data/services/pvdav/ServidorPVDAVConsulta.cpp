// Finding and reading pre-sales and DAVs.

#include <map>
#include <set>

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/Filtros.h"
#include "data/services/pvdav/AgregacoesPVDAV.h"
#include "data/services/pvdav/ServidorPVDAV.h"

namespace {

using Filtro = _REG_CF_FILTRO_PVDAVPS;

// Both limits are inclusive, and a limit of 0 is open: it compares as equal and so passes either
// test.
bool VerificaChave(const Filtro& filtro, uint64_t chave) {
    const auto compara = [&](uint64_t limite) {
        return limite != 0 ? CCFChaveComposta::ComparaChaveComposta(chave, limite) : 0;
    };
    return compara(filtro.ulChaveCompostaInicial) >= 0 && compara(filtro.ulChaveCompostaFinal) <= 0;
}

// The three fields identify one origin together. Once any of them is set all must match, zeros
// included: a filter with pointer 15 and the other two at 0 finds only documents whose month and
// module are also 0.
bool VerificaQuemGerou(const Filtro& filtro, const REG_CF_PVDAV& reg) {
    if (filtro.ulPonteiroQuemGerou == 0 && filtro.ulMesAnoQuemGerou == 0 && filtro.cModuloQuemGerou == 0)
        return true;
    return filtro.ulPonteiroQuemGerou == reg.ulPonteiroQuemGerou && filtro.ulMesAnoQuemGerou == reg.ulMesAnoQuemGerou &&
           filtro.cModuloQuemGerou == reg.cModuloQuemGerou;
}

// These criteria narrow only the DAV-OS that have an information row. Other documents pass, so a
// search by plate over several kinds still returns the pre-sales.
bool VerificaInfoOS(const Filtro& filtro, const REG_CF_PVDAV& reg, CCFArqBufferPVDAV& tabela) {
    if (reg.cTipoPVDAV != TipoPVDAV::DAVOS || reg.ulPosicaoInfoDAVOS == 0)
        return true;
    REG_CF_PVDAV_INFOOS info;
    // A row that cannot be read counts as no match: the document drops out of the result and the
    // search goes on.
    return Succeeded(tabela.infosOS.Le(reg.ulPosicaoInfoDAVOS, info)) &&
           AtendeAlgumBit(filtro.cTipoItemConserto, info.ucTipoItemConserto) &&
           Atende(filtro.ulPonteiroMarca, info.ulPonteiroMarca) &&
           Atende(filtro.ulPonteiroModelo, info.ulPonteiroModelo) &&
           Atende(filtro.ulPonteiroEquipamento, info.ulPonteiroEquipamento) &&
           Atende(filtro.ulPonteiroProduto, info.ulPonteiroProdutoChave) && Atende(filtro.usAno, info.usAno) &&
           AtendeCodigo(filtro.szPlaca, info.szPlaca) && AtendeCodigo(filtro.szRenavam, info.szRenavam) &&
           AtendeCodigo(filtro.szNumeroSerie, info.szNumeroSerie);
}

// A filter without any kind bit finds nothing, as the kind is tested directly against the mask.
// One bit shared with `cSituacaoNegada` is enough to exclude a document. VerificaInfoOS stays last
// because it may read another table, which the earlier tests spare for documents that already
// failed.
bool VerificaFiltro(const Filtro& filtro, uint64_t chave, const REG_CF_PVDAV& reg, CCFArqBufferPVDAV& tabela) {
    return !reg.ucExcluido && (filtro.cTipoPVDAV & reg.cTipoPVDAV) != 0 &&
           Atende(filtro.ulPonteiroFilial, reg.ulPonteiroFilial) &&
           Atende(filtro.ulPonteiroVendedor, reg.ulPonteiroVendedor) &&
           Atende(filtro.ulPonteiroCliente, reg.ulPonteiroCliente) && VerificaChave(filtro, chave) &&
           Atende(filtro.ulNumeroFichaControleCaixa, reg.ulNumeroFichaControleCaixa) &&
           AtendeIntervalo(filtro.ulDataInicialGravacao, filtro.ulDataFinalGravacao, reg.ulDataGravacao) &&
           VerificaQuemGerou(filtro, reg) && AtendeAlgumBit(filtro.cSituacao, reg.cSituacao) &&
           (filtro.cSituacaoNegada & reg.cSituacao) == 0 && VerificaInfoOS(filtro, reg, tabela);
}

}  // namespace

// The walk behind the searches by filter. It picks whole months here and leaves the exact days to
// VerificaFiltro, so the first and last months may be read for only a few of their documents.
HRESULT CServidorPVDAV::PercorreDocumentos(const Filtro& filtro, const Visita& visita) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArqBufferPVDAV tabela(*this, GetBaseLocal());
    // A month lies in the key of its documents, and in the date of their first write.
    const uint32_t primeiro = std::max(kPrimeiroDia, filtro.ulDataInicialGravacao) / 100;
    // Dividing by 100 drops the day and leaves year and month. The end is held to the current
    // month even when the filter has a later one.
    const uint32_t ultimo = std::min(CCFDataEx::Hoje().GetData(), LimiteFinal(filtro.ulDataFinalGravacao)) / 100;
    std::vector<uint32_t> meses;
    CF_RETORNA_SE_FALHA(tabela.ListaPeriodos(meses, primeiro, ultimo));
    for (const uint32_t mes : meses) {
        CF_RETORNA_SE_FALHA(tabela.Abrir(mes, ModoArquivo::Leitura));
        CF_RETORNA_SE_FALHA(tabela.documentos.Percorre([&](uint32_t posicao, const REG_CF_PVDAV& reg) {
            const uint64_t chave = CCFChaveComposta::DoPVDAV(mes, posicao);
            // The branch is tested first, so documents of branches outside the user's are passed
            // over without looking at their rows. The visitor receives the table with this month
            // open and must leave it so, since the walk is still going through it.
            const bool passa = EhFilialDoUsuario(reg.ulPonteiroFilial) && VerificaFiltro(filtro, chave, reg, tabela);
            return passa ? visita(chave, reg, tabela) : S_OK;
        }));
    }
    return S_OK;
}

// The month of `reg` must be open in `tabela`, because the positions in the header refer to that
// month's tables. The key is passed in and set after the copy, as it is made of month and
// position.
HRESULT CServidorPVDAV::LeDocumento(uint64_t chave, const REG_CF_PVDAV& reg, _REG_CF_PVDAVPS* documento,
                                    uint16_t tipoLeitura, CCFArqBufferPVDAV& tabela) {
    RegToPs(reg, documento);
    documento->ulChaveCompostaPVDAV = chave;
    return LeAgregacoes(reg, documento, tipoLeitura, tabela);
}

HRESULT CServidorPVDAV::BuscaPonteiros(const Filtro& filtro, _REG_CF_LISTA_CHAVE_COMPOSTAPS* lista) {
    std::vector<uint64_t> chaves;
    CF_RETORNA_SE_FALHA(PercorreDocumentos(filtro, [&](uint64_t chave, const auto&, auto&) {
        chaves.push_back(chave);
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_CHAVE_COMPOSTAPS::pLista, chaves);
    return S_OK;
}

// The two spans go by index, so `documentos` must be at least as long as `chaves`. A read that
// fails ends the call, with the documents before it already filled.
HRESULT CServidorPVDAV::LePonteiros(std::span<const uint64_t> chaves, std::span<_REG_CF_PVDAVPS> documentos,
                                    uint16_t tipoLeitura) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArqBufferPVDAV tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    for (size_t i = 0; i < chaves.size(); ++i) {
        const uint32_t mes = CCFChaveComposta::GetPeriodo(chaves[i]);
        const uint32_t posicao = CCFChaveComposta::GetPosicao(chaves[i]);
        // Such a key is skipped and the remaining ones are still read; the check also keeps Abrir
        // from being called for a month without a file.
        if (mes == 0 || posicao == 0 || !tabela.ExisteArquivo(mes))
            continue;
        CF_RETORNA_SE_FALHA(tabela.Abrir(mes, ModoArquivo::Leitura));
        REG_CF_PVDAV reg;
        CF_RETORNA_SE_FALHA(tabela.documentos.Le(posicao, reg));
        CF_RETORNA_SE_FALHA(LeDocumento(chaves[i], reg, &documentos[i], tipoLeitura, tabela));
    }
    return S_OK;
}

// Documents gather in a local vector, and `lista` is set only after the whole walk has succeeded.
HRESULT CServidorPVDAV::BuscaPVDAV(const Filtro& filtro, _REG_CF_LISTA_PVDAVPS* lista, uint16_t tipoLeitura) {
    std::vector<CCFDono<_REG_CF_PVDAVPS>> achados;
    CF_RETORNA_SE_FALHA(PercorreDocumentos(filtro, [&](uint64_t chave, const auto& reg, auto& tabela) {
        return LeDocumento(chave, reg, &achados.emplace_back(), tipoLeitura, tabela);
    }));
    DefineLista(*lista, &_REG_CF_LISTA_PVDAVPS::pLista, std::move(achados));
    return S_OK;
}

// If A replaced B and B names A again, the numbers are those of A and B: the third step finds A's
// key already in `vistas` and stops.
HRESULT CServidorPVDAV::BuscaListaDAVsSubstituidos(uint64_t chave, _REG_CF_LISTA_NUMEROS_SEQUENCIAIS* lista) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArqBufferPVDAV tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    std::vector<int64_t> numeros;
    // A key of month or position 0 names no document: it would read the file's header as one. Nor does a key of a month
    // that has no files, which a read must not make, or of a position past the end of its month: the chain of
    // replaced documents ends where a key names none that is stored.
    for (std::set<uint64_t> vistas; CCFChaveComposta::EhValida(chave) && vistas.insert(chave).second;) {
        if (!tabela.ExistePeriodo(CCFChaveComposta::GetPeriodo(chave)))
            break;
        CF_RETORNA_SE_FALHA(tabela.Abrir(CCFChaveComposta::GetPeriodo(chave), ModoArquivo::Leitura));
        uint32_t documentos = 0;
        CF_RETORNA_SE_FALHA(tabela.documentos.Conta(documentos));
        // Positions count from 1, so in a month of 5 documents position 5 is the last one and 6
        // ends the chain without an error.
        if (CCFChaveComposta::GetPosicao(chave) > documentos)
            break;
        REG_CF_PVDAV reg;
        CF_RETORNA_SE_FALHA(tabela.documentos.Le(CCFChaveComposta::GetPosicao(chave), reg));
        CCFDono<_REG_CF_PVDAVPS> documento;
        CF_RETORNA_SE_FALHA(LeDocumento(chave, reg, &documento, LeituraPVDAV::InfoOS, tabela));
        numeros.push_back(+documento.lNumeroSequencial);
        // Without an information row there is no next document, and the key 0 fails the loop's
        // validity test.
        chave = documento.pregInfoDAVOS != nullptr ? +documento.pregInfoDAVOS->ulChaveCompostaSubstituido : 0;
    }
    DefineLista(*lista, &_REG_CF_LISTA_NUMEROS_SEQUENCIAIS::pLista, numeros);
    return S_OK;
}

// The filter alone decides which documents count, by kind and state; what is left out here are
// only cancelled items and items that are not products.
HRESULT CServidorPVDAV::BuscaQuantidadesPreBaixadas(const Filtro& filtro, _REG_CF_LISTA_QUANT_PREBAIXADA_PVPS* lista) {
    std::map<uint32_t, CURRENCY> porProduto;
    CF_RETORNA_SE_FALHA(PercorreDocumentos(filtro, [&](uint64_t chave, const auto& reg, auto& tabela) {
        CCFDono<_REG_CF_PVDAVPS> documento;
        // Both parts are needed: without the compositions a kit would be totalled as a product of
        // its own.
        CF_RETORNA_SE_FALHA(
            LeDocumento(chave, reg, &documento, LeituraPVDAV::Itens | LeituraPVDAV::Composicao, tabela));
        for (const auto& [produto, quantidade] : QuantidadesReservadas(documento, LinhasDoKit::Todas))
            porProduto[produto] += quantidade;
        return S_OK;
    }));
    // The list gets exactly one row per entry of the map, which keeps `linha` within it; with no
    // products the loop writes nothing. Rows come out in ascending order of product key.
    auto* linha = AlocaLista(*lista, &_REG_CF_LISTA_QUANT_PREBAIXADA_PVPS::pLista, porProduto.size()).data();
    for (const auto& [produto, quantidade] : porProduto)
        *linha++ = {.vQuantidade = quantidade, .ulPonteiroProdutoServicoChave = produto};
    return S_OK;
}
