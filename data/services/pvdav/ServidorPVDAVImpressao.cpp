// The print of a pre-sale, DAV or DAV-OS, which the ERP lays out.

#include <vector>

#include "base/text/CampoTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/pvdav/ServidorPVDAV.h"
#include "erp/link/ConexaoTalvo.h"
#include "erp/records/intercambio/RegistrosImpressao.h"

namespace {

using Item = REG_DFCF_IMPRESSAO_DAV_ITEM_V09;

namespace TipoImpressaoDAV {
// The value goes to TipoDAV of the print record. A document that is no DAVOS, or has no
// service-order data, takes Documento; CarregaOrdemServico picks between the other two.
enum : uint8_t { Documento = 1, ConsertoObjeto = 2, ConsertoVeiculo = 3 };
}

// Whatever else is set, the document is in a sale or has ended.
constexpr uint8_t kSituacoesQueImpedem = static_cast<uint8_t>(~(SituacaoPVDAV::Aberto | SituacaoPVDAV::ImpressoPDF));
// These are the parts of the document that CarregaDadosImpressao and CarregaOrdemServico use. A
// new field taken from another part needs its flag here too.
constexpr uint16_t kLeituraImpressao =
    LeituraPVDAV::DadosCliente | LeituraPVDAV::Itens | LeituraPVDAV::Titulo | LeituraPVDAV::InfoOS;

}  // namespace

// The print record with the arrays that it points to, which are released with it.
class CServidorPVDAV::Impressao {
public:
    // ListaItens and ListaSubstituidos are raw pointers into the vectors below, so the record can
    // be used only while this object lives and its vectors stay unchanged.
    REG_DFCF_IMPRESSAO_DAV_V09 registro{};

    // Every element starts zeroed. The span, like ListaItens, points into m_itens and is invalid
    // after the next call. A quantity of 0 gives a null list with count 0.
    std::span<Item> AlocaItens(size_t quantidade) {
        m_itens.assign(quantidade, Item{});
        registro.QuantidadeItens = static_cast<uint32_t>(quantidade);
        registro.ListaItens = m_itens.empty() ? nullptr : m_itens.data();
        return m_itens;
    }
    // The numbers are copied because the caller's list may end sooner than the print:
    // CarregaOrdemServico passes one that is released when it returns.
    void SetSubstituidos(std::span<const int64_t> numeros) {
        m_substituidos.assign(numeros.begin(), numeros.end());
        registro.QuantidadeSubstituidos = static_cast<uint32_t>(numeros.size());
        registro.ListaSubstituidos = m_substituidos.empty() ? nullptr : m_substituidos.data();
    }
    // Both lists go back to null with count 0, so the record keeps no pointer to emptied storage.
    // The other fields stay as they are.
    void Libera() {
        AlocaItens(0);
        SetSubstituidos({});
    }

private:
    std::vector<Item> m_itens;
    std::vector<int64_t> m_substituidos;
};

// Adds the repair data to a record whose common fields CarregaDadosImpressao has already filled. A
// field that does not suit the kind of object repaired is left at zero.
HRESULT CServidorPVDAV::CarregaOrdemServico(Impressao& impressao, const CCFDadosPVDAVInfoOS& dados) {
    REG_DFCF_IMPRESSAO_DAV_V09& r = impressao.registro;
    CCFBufferDados& conexoes = *GetConexoes();
    const _REG_CF_PVDAV_INFOOSPS& info = dados.GetDados();
    // A brand or model that can no longer be read only leaves its description out.
    CCFDadosMarcaModelo marca, modelo;
    if (info.ulPonteiroMarca != 0 && Succeeded(conexoes.LeMarcaModelo(info.ulPonteiroMarca, &marca)))
        GravaCampoCheio(r.Marca, marca.GetDescricao());
    if (info.ulPonteiroModelo != 0 && Succeeded(conexoes.LeMarcaModelo(info.ulPonteiroModelo, &modelo)))
        GravaCampoCheio(r.Modelo, modelo.GetDescricao());

    if (info.ucTipoItemConserto == TipoItemConserto::Veiculo) {
        r.TipoDAV = TipoImpressaoDAV::ConsertoVeiculo;
        r.AnoModelo = info.usAno;
        GravaCampoCheio(r.Renavam, VeCampo(info.szRenavam));
        GravaCampoCheio(r.Placa, VeCampo(info.szPlaca));
    } else {
        r.TipoDAV = TipoImpressaoDAV::ConsertoObjeto;
        GravaCampoCheio(r.NumeroSerie, VeCampo(info.szNumeroSerie));
        // Equipment with its own record is described by that record; with pointer 0 it falls
        // through to the product, as other objects do. If both pointers are 0 the description
        // stays empty. Unlike a brand or model, a record that is pointed to and can't be read
        // stops the print.
        if (info.ucTipoItemConserto == TipoItemConserto::Equipamento && info.ulPonteiroEquipamento != 0) {
            CCFDadosEquipamento equipamento;
            CF_RETORNA_SE_FALHA(conexoes.LeEquipamento(info.ulPonteiroEquipamento, &equipamento));
            GravaCampoCheio(r.DescricaoObjeto, equipamento.GetDescricao());
        } else if (info.ulPonteiroProdutoChave != 0) {
            CCFDadosProdutoServico produto;
            CF_RETORNA_SE_FALHA(
                conexoes.LeProdutoServico(info.ulPonteiroProdutoChave, &produto, LeituraProduto::Cabecalho));
            GravaCampoCheio(r.DescricaoObjeto, produto.GetNomeProdutoServico());
        }
    }
    // Key 0 means that the document replaced no others, so the list stays null with count 0.
    if (info.ulChaveCompostaSubstituido == 0)
        return S_OK;
    CCFDono<_REG_CF_LISTA_NUMEROS_SEQUENCIAIS> substituidos;
    CF_RETORNA_SE_FALHA(BuscaListaDAVsSubstituidos(info.ulChaveCompostaSubstituido, &substituidos));
    impressao.SetSubstituidos(LeLista(substituidos, &_REG_CF_LISTA_NUMEROS_SEQUENCIAIS::pLista));
    return S_OK;
}

// Fills the record from the document and the registers it points to, and leaves the service-order
// part to CarregaOrdemServico. The first failed read ends it with the record partly filled, and
// ImprimeDAV then prints nothing.
HRESULT CServidorPVDAV::CarregaDadosImpressao(Impressao& impressao, const CCFDadosPVDAV& documento) {
    REG_DFCF_IMPRESSAO_DAV_V09& r = impressao.registro;
    const _REG_CF_PVDAVPS& d = documento.GetDados();
    CCFBufferDados& conexoes = *GetConexoes();
    CCFDadosFilial filial;
    CF_RETORNA_SE_FALHA(conexoes.LeBufferFilial(d.ulPonteiroFilial, &filial));
    // A registered client takes precedence over data typed into the document, of which only the
    // first entry is used. With neither, name and tax number stay empty, and the print goes on.
    if (d.ulPonteiroCliente != 0) {
        CCFDadosCliente cliente;
        CF_RETORNA_SE_FALHA(conexoes.LeBufferCliente(d.ulPonteiroCliente, &cliente));
        CopiaCampo(r.NomeCliente, cliente.GetDados().szNome);
        CopiaCampo(r.CnpjCpfCliente, cliente.GetDados().szCnpjCpf);
    } else if (documento.GetQuantidadeDadosCliente() != 0) {
        const CCFDadosPVDAVCliente& digitado = documento.GetRefDadosCliente(0);
        GravaCampo(r.NomeCliente, digitado.GetNomeCliente());
        CopiaCampo(r.CnpjCpfCliente, digitado.GetDados().szCpfCnpj);
    }
    CCFDadosMestre mestre;
    CCFDadosMestreAuxiliar auxiliar;
    CF_RETORNA_SE_FALHA(conexoes.LeBufferMestre(&mestre));
    CF_RETORNA_SE_FALHA(conexoes.LeMestreAuxiliar(&auxiliar));
    CopiaCampo(r.NomeImpressora, auxiliar.GetDados().szNomeImpressora);

    r.VlrTotalAPagar = d.vVlrTotalAPagar;
    // The three discounts are summed into one figure: 2.00 special, 1.50 for the payment condition
    // and 0.50 on the items print as 4.00.
    r.VlrTotalDesconto = d.vVlrDescontoEspecial + d.vVlrDescontoCondicaoPgto + d.vVlrTotalDescontoItens;
    r.NumeroDAV = d.lNumeroSequencial;
    CopiaCampo(r.RazaoSocial, filial.GetDados().szRazaoSocial);
    CopiaCampo(r.CnpjCpf, filial.GetDados().szCnpjCpf);
    GravaCampo(r.Titulo, documento.GetTitulo());

    // The count is set here once, and the loop then fills the elements in place. A document
    // without items gives an empty span and skips the loop.
    const std::span<Item> itens = impressao.AlocaItens(static_cast<size_t>(documento.GetQuantidadeItem()));
    for (size_t i = 0; i < itens.size(); ++i) {
        const _REG_CF_PVDAV_ITEMPS& item = documento.GetRefItem(static_cast<int64_t>(i)).GetDados();
        CCFDadosProdutoServico produto;
        CCFDadosUnidadeMedida unidade;
        CF_RETORNA_SE_FALHA(
            conexoes.LeBufferProdutoServico(item.ulPonteiroProdutoServicoChave, &produto, LeituraProduto::Cabecalho));
        CF_RETORNA_SE_FALHA(conexoes.LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade));
        // The assignment replaces the whole element, so the product name has to be written after
        // it. A cancelled item keeps its line and is only flagged.
        itens[i] = {.Quantidade = item.vQuantidade,
                    .VlrUnitario = item.vVlrUnitario,
                    .VlrDescontoUnitario = item.vVlrDescontoUnitario,
                    .VlrFinalItem = item.vVlrFinalItem,
                    .CasasDecimaisQuantidade = unidade.GetCasasDecimais(),
                    .CasasDecimaisValorUnitario = produto.GetCasasDecimaisValorUnitario(),
                    .Cancelado = (item.cSituacaoItem & SituacaoItemPVDAV::CancelamentoGravado) != 0};
        GravaCampo(itens[i].NomeProduto, produto.GetNomeProdutoServico());
    }
    // A DAVOS without service-order data is still printed, as a plain document.
    if (d.cTipoPVDAV != TipoPVDAV::DAVOS || documento.GetQuantidadeInfoOS() == 0) {
        r.TipoDAV = TipoImpressaoDAV::Documento;
        return S_OK;
    }
    return CarregaOrdemServico(impressao, documento.GetRefInfoOS(0));
}

// Reads the document, checks that it may be printed, builds the record, has the ERP print it and
// only then marks it as printed. Key 0 is refused before anything is read.
HRESULT CServidorPVDAV::ImprimeDAV(uint64_t chave, _REG_CF_RETORNO_IMPRESSAOPS* retorno) {
    if (chave == 0)
        return E_FAIL;
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFDadosPVDAV documento;
    {
        // The record read is needed only until documento has taken its data, so the block releases
        // it before the print begins.
        CCFDono<_REG_CF_PVDAVPS> lido;
        CF_RETORNA_SE_FALHA(LePonteiros({&chave, 1}, {static_cast<_REG_CF_PVDAVPS*>(&lido), 1}, kLeituraImpressao));
        documento.CopiarDe(&lido);
    }
    // A key of no stored document reads as an empty one, which is nothing to print.
    if (documento.GetChaveCompostaPVDAV() != chave)
        return Falha(Msg::FimDeArquivo);
    // Aberto and ImpressoPDF are masked out, so a document that was printed before can be printed
    // again. Any other bit, even together with those two, leaves a nonzero result and refuses the
    // print.
    if (documento.GetSituacao() & kSituacoesQueImpedem)
        return Falha(Msg::DadosInvalidos);

    Impressao impressao;
    CF_RETORNA_SE_FALHA(CarregaDadosImpressao(impressao, documento));
    CConexaoTalvo talvo;
    // The ERP calls answer only true or false; the reason for a failure comes back in this object.
    CCFDadosErro erro;
    if (!talvo.Inicializa(GetDadosInicializa(), &erro))
        return erro.GetHr();
    const bool impresso = talvo.ImprimeDAV(&impressao.registro, retorno->szNomeArquivoPDF, &erro);
    // The lists had to stay in place until the ERP call returned. Releasing them before the result
    // is tested covers success and failure alike.
    impressao.Libera();
    if (!impresso)
        return erro.GetHr();
    // The status changes only after a successful print. If this step fails, the caller gets the
    // failure although the ERP has already printed.
    return AlteraSituacao(chave, SituacaoPVDAV::ImpressoPDF, 1);
}
