// Finding and reading coupons.

#include <ranges>
#include <unordered_set>

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "data/access/CFBufferDados.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/Filtros.h"
#include "data/services/cupom/AgregacoesCupom.h"
#include "data/services/cupom/ServidorCupomFiscal.h"

namespace {

using Filtro = _REG_CF_FILTRO_CUPOMPS;
using Chaves = std::unordered_set<uint32_t>;

// This looks only at the coupon's own record and reads nothing more, so PercorreCupons can run it
// ahead of the costlier tests. A coupon marked as deleted is refused whatever the filter asks.
bool VerificaFiltro(const Filtro& filtro, uint32_t posicao, const REG_CF_CUPOM& reg) {
    // The record stores what has been done and the filter asks for what is missing, so the flags
    // are inverted into bits: with the stock integrated and the financial side not, only the
    // Financeiro bit is set.
    const uint8_t pendentes = (reg.cIntegradoEstoque ? 0 : IntegracaoPendenteCupom::Estoque) |
                              (reg.cIntegradoFinanceiro ? 0 : IntegracaoPendenteCupom::Financeiro);
    return !reg.ucExcluido && Atende(filtro.ulPosicao, posicao) &&
           AtendeIntervalo(filtro.ulNumeroCOOInicial, filtro.ulNumeroCOOFinal, reg.ulNumeroCOO) &&
           Atende(filtro.ulPonteiroEmissorECF, reg.ulPonteiroEmissorECF) &&
           Atende(filtro.ulNumeroCCF, reg.ulNumeroCCF) && Atende(filtro.ulNumeroGNF, reg.ulNumeroGNF) &&
           AtendeIntervalo(filtro.ulDataMovimentacaoInicial, filtro.ulDataMovimentacaoFinal, reg.ulDataMovimentacao) &&
           AtendeIntervalo(filtro.ulDataEmissaoInicial, filtro.ulDataEmissaoFinal, reg.ulDataEmissao) &&
           Atende(filtro.ulPonteiroCliente, reg.ulPonteiroCliente) &&
           Atende(filtro.ulPonteiroVendedor, reg.ulPonteiroVendedor) &&
           Atende(filtro.ulPonteiroFilial, reg.ulPonteiroFilial) &&
           Atende(filtro.ulPonteiroTabelaPrecoProduto, reg.ulPonteiroTabelaPrecoProduto) &&
           Atende(filtro.ulPonteiroTabelaPrecoServico, reg.ulPonteiroTabelaPrecoServico) &&
           Atende(filtro.ulChaveCompostaPVDAV, reg.ulChaveCompostaPVDAV) &&
           Atende(filtro.llChaveQuemGerou, reg.llChaveQuemGerou) &&
           AtendeAlgumBit(filtro.cTipoOrigem, reg.cTipoOrigem) && AtendeTodosBits(filtro.cSituacao, reg.cSituacao) &&
           !(filtro.cApenasBaseLocal && reg.cIntegradoBaseCentral) &&
           AtendeAlgumBit(filtro.ucIntegracaoPendente, pendentes) &&
           (!filtro.ucPossuiTrocoCartao || reg.ucPossuiTrocoCartao);
}

// Adds to the set without clearing it, so that products and services of several calls pile up.
// Class 0 means that none was asked for and adds nothing.
HRESULT InicializaMapaProdutoServicoClasse(CCFAcesso& acesso, uint32_t classe, char tipo, Chaves& chaves) {
    if (classe == 0)
        return S_OK;
    _REG_CF_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.ulPonteiroClassificacao = classe;
    filtro.ucBuscaSubClasses = 1;
    filtro.cTipoProdutoServico = tipo;
    CCFArray<uint32_t> ponteiros;
    CF_RETORNA_SE_FALHA(acesso.BuscaPonteirosProdutoServico(filtro, &ponteiros));
    chaves.insert(ponteiros.begin(), ponteiros.end());
    return S_OK;
}

// This is asked again in PercorreCupons because an empty set of keys is ambiguous: it can mean
// that no item was asked for, or that the class asked for has no products.
bool FiltraItens(const Filtro& filtro) {
    return filtro.ulPonteiroProdutoChave != 0 || filtro.ulPonteiroServicoChave != 0 ||
           filtro.ulPonteiroClasseProduto != 0 || filtro.ulPonteiroClasseServico != 0;
}

// The products and services of which a coupon must have one, when the filter asks for any. An item without a product
// sells none of them, so 0 is never one: an unused field of the filter would otherwise let it pass.
HRESULT ChavesPedidas(CCFAcesso& acesso, const Filtro& filtro, Chaves& chaves) {
    if (!FiltraItens(filtro))
        return S_OK;
    // Fields that were not filled in put a 0 in the set for now: product 15 without a service
    // gives {15, 0}, and the erase at the end leaves {15}.
    chaves = {filtro.ulPonteiroProdutoChave, filtro.ulPonteiroServicoChave};
    CF_RETORNA_SE_FALHA(InicializaMapaProdutoServicoClasse(acesso, filtro.ulPonteiroClasseProduto,
                                                           TipoProdutoServico::Produto, chaves));
    CF_RETORNA_SE_FALHA(InicializaMapaProdutoServicoClasse(acesso, filtro.ulPonteiroClasseServico,
                                                           TipoProdutoServico::Servico, chaves));
    chaves.erase(0);
    return S_OK;
}

// A coupon's items lie in a row from ulPosicaoItens: three items starting at 200 are 200, 201 and
// 202. The first match ends the search.
bool TemAlgumItem(const REG_CF_CUPOM& reg, const Chaves& chaves, CCFArqBufferCupom& tabela) {
    REG_CF_CUPOM_ITEM item;
    for (uint32_t i = 0; i < reg.ulQuantItens && Succeeded(tabela.itens.Le(reg.ulPosicaoItens + i, item)); ++i) {
        if (chaves.contains(item.ulPonteiroProdutoServicoChave))
            return true;
    }
    return false;
}

// The days from `primeiro` to `ultimo` that have a coupon file. A folder named like one is no day for a query, however
// many days it asks for.
HRESULT ListaDias(const CCFArqBufferCupom& tabela, std::vector<uint32_t>& dias, uint32_t primeiro, uint32_t ultimo) {
    CF_RETORNA_SE_FALHA(tabela.ListaPeriodos(dias, primeiro, ultimo));
    std::erase_if(dias, [&](uint32_t dia) { return !tabela.ExistePeriodo(dia); });
    return S_OK;
}

// Leaves the position as it is when the printer has no coupon in the days from `primeiro` to `ultimo`.
HRESULT ProcuraUltimo(uint32_t primeiro, uint32_t ultimo, uint32_t emissorECF, _REG_CF_POSICAO_CUPOMPS& posicao,
                      REG_CF_CUPOM& reg, CCFArqBufferCupom& tabela) {
    // The search goes backwards, from the latest day and from the last record of each file, so the
    // first coupon of the printer that it meets is the latest. This relies on the days being
    // listed in ascending order.
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(ListaDias(tabela, dias, primeiro, ultimo));
    for (const uint32_t dia : dias | std::views::reverse) {
        CF_RETORNA_SE_FALHA(tabela.Abrir(dia, ModoArquivo::Leitura));
        uint32_t atual = 0;
        CF_RETORNA_SE_FALHA(tabela.cupons.Conta(atual));
        // Positions start at 1: a count of 5 reads 5 down to 1, and an empty file is passed over.
        // This leaves 0 free to mean not found.
        for (; atual > 0; --atual) {
            // Each read overwrites reg, so after a search without a match it may hold another
            // printer's coupon. The caller has to test posicao before using it.
            CF_RETORNA_SE_FALHA(tabela.cupons.Le(atual, reg));
            if (reg.ulPonteiroEmissorECF == emissorECF) {
                posicao = {.ulDataPosicao = dia, .ulPosicao = atual};
                return S_OK;
            }
        }
    }
    return S_OK;
}

}  // namespace

// The common walk behind the coupon queries: it picks the days, opens each file, and hands the
// visitor the coupons that pass, along with the table open on that day so that it can read their
// details.
HRESULT CServidorCupomFiscal::PercorreCupons(const Filtro& filtro, const VisitaCupom& visita) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    Chaves chaves;
    // The classes are resolved into keys once, before the first file, rather than for each coupon.
    CF_RETORNA_SE_FALHA(ChavesPedidas(*GetConexoes(), filtro, chaves));

    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    std::vector<uint32_t> dias;
    // A position date narrows the walk to that single day's file, and the movement dates then no
    // longer choose files. VerificaFiltro still tests them on each coupon.
    CF_RETORNA_SE_FALHA(filtro.ulDataPosicao != 0 ? ListaDias(tabela, dias, filtro.ulDataPosicao, filtro.ulDataPosicao)
                                                  : ListaDias(tabela, dias, filtro.ulDataMovimentacaoInicial,
                                                              LimiteFinal(filtro.ulDataMovimentacaoFinal)));
    for (const uint32_t dia : dias) {
        CF_RETORNA_SE_FALHA(tabela.Abrir(dia, ModoArquivo::Leitura));
        CF_RETORNA_SE_FALHA(tabela.cupons.Percorre([&](uint32_t posicao, const REG_CF_CUPOM& reg) {
            // The tests run from cheap to costly: && stops at the first that fails, so the items
            // are read only for coupons that passed the rest.
            const bool passa = VerificaFiltro(filtro, posicao, reg) &&
                               (filtro.ucDesconsiderarUsuarioFiliais || EhFilialDoUsuario(reg.ulPonteiroFilial)) &&
                               (!FiltraItens(filtro) || TemAlgumItem(reg, chaves, tabela));
            // A coupon that does not pass gives S_OK so that the walk goes on; for the others the
            // visitor's own result is returned.
            return passa ? visita({.ulDataPosicao = dia, .ulPosicao = posicao}, reg, tabela) : S_OK;
        }));
    }
    return S_OK;
}

HRESULT CServidorCupomFiscal::BuscaPonteiros(const Filtro& filtro, _REG_CF_LISTA_POSICAO_CUPOMPS* lista) {
    std::vector<Posicao> achados;
    CF_RETORNA_SE_FALHA(PercorreCupons(filtro, [&](const Posicao& posicao, const auto&, auto&) {
        achados.push_back(posicao);
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista, achados);
    return S_OK;
}

HRESULT CServidorCupomFiscal::BuscaCupomFiscal(const Filtro& filtro, _REG_CF_LISTA_CUPOMPS* lista,
                                               uint32_t tipoLeitura) {
    std::vector<CCFDono<_REG_CF_CUPOMPS>> achados;
    CF_RETORNA_SE_FALHA(PercorreCupons(filtro, [&](const Posicao& posicao, const auto& reg, auto& tabela) {
        // The coupon is read straight into its new entry. If that fails, the method returns before
        // the list is handed over, so a partly read coupon does not reach the caller.
        return LeCupomFiscal(posicao, reg, &achados.emplace_back(), tipoLeitura, tabela);
    }));
    // The entries own their coupons, so they are moved into the list instead of copied.
    DefineLista(*lista, &_REG_CF_LISTA_CUPOMPS::pLista, std::move(achados));
    return S_OK;
}

// Reads by position alone: no filter is applied, not even the one for deleted coupons. Each coupon
// goes to the index of its position, so cupons must be at least as long as posicoes.
HRESULT CServidorCupomFiscal::LePonteiros(std::span<const Posicao> posicoes, std::span<_REG_CF_CUPOMPS> cupons,
                                          uint32_t tipoLeitura) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    for (size_t i = 0; i < posicoes.size(); ++i) {
        // A day without a file is not an error. Its entry stays as the caller left it, and the
        // entries after it keep their places.
        if (!tabela.ExistePeriodo(posicoes[i].ulDataPosicao))
            continue;
        CF_RETORNA_SE_FALHA(tabela.Abrir(posicoes[i].ulDataPosicao, ModoArquivo::Leitura));
        REG_CF_CUPOM reg;
        CF_RETORNA_SE_FALHA(tabela.cupons.Le(posicoes[i].ulPosicao, reg));
        CF_RETORNA_SE_FALHA(LeCupomFiscal(posicoes[i], reg, &cupons[i], tipoLeitura, tabela));
    }
    return S_OK;
}

HRESULT CServidorCupomFiscal::LeUltimoCupomFiscalEmitido(uint32_t dataMovimentacao, uint32_t emissorECF,
                                                         _REG_CF_CUPOMPS* cupom, uint32_t tipoLeitura) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    // Besides skipping a useless search, this keeps the subtraction below in range: for a date of
    // 0, the unsigned dataMovimentacao - 1 would wrap to 4294967295.
    if (dataMovimentacao < kPrimeiroDia)
        return S_OK;
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    Posicao posicao{};
    REG_CF_CUPOM reg;
    // The day itself nearly always has it, and needs no listing of the folder.
    CF_RETORNA_SE_FALHA(ProcuraUltimo(dataMovimentacao, dataMovimentacao, emissorECF, posicao, reg, tabela));
    // The second search stops at the day before, since the day itself has just been searched.
    if (posicao.ulPosicao == 0)
        CF_RETORNA_SE_FALHA(ProcuraUltimo(kPrimeiroDia, dataMovimentacao - 1, emissorECF, posicao, reg, tabela));
    // A printer without coupons gives S_OK and leaves cupom untouched.
    return posicao.ulPosicao != 0 ? LeCupomFiscal(posicao, reg, cupom, tipoLeitura, tabela) : S_OK;
}

// Turns a record that was already read into the full coupon; tipoLeitura decides how much more is
// read. tabela must still be open on the day of posicao, because the details are read from it.
HRESULT CServidorCupomFiscal::LeCupomFiscal(const Posicao& posicao, const REG_CF_CUPOM& reg, _REG_CF_CUPOMPS* cupom,
                                            uint32_t tipoLeitura, CCFArqBufferCupom& tabela) {
    RegToPs(reg, cupom);
    // The position and the day come from where the record was found, and together they make up the
    // composite key.
    cupom->ulPosicao = posicao.ulPosicao;
    cupom->ulDataPosicao = posicao.ulDataPosicao;
    cupom->ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(posicao.ulDataPosicao, posicao.ulPosicao);
    CF_RETORNA_SE_FALHA(LeAgregacoes(reg, cupom, tipoLeitura, tabela));
    // The pre-sale is looked up only when its number was asked for and the coupon refers to one.
    if (!(tipoLeitura & LeituraCupom::NumeroPVDAV) || reg.ulChaveCompostaPVDAV == 0)
        return S_OK;

    // A replica has no pre-sales: its connection refuses the read, and the number stays 0.
    CCFArray<CCFDadosPVDAV> documentos;
    // The call takes a list, so the single key is passed as a span of one over the field in reg.
    CF_RETORNA_SE_FALHA(
        GetConexoes()->LePonteirosPVDAV({&reg.ulChaveCompostaPVDAV, 1}, &documentos, LeituraPVDAV::Cabecalho));
    if (!documentos.IsEmpty())
        cupom->llNumeroSequencialPVDAV = documentos[0].GetDados().lNumeroSequencial;
    return S_OK;
}
