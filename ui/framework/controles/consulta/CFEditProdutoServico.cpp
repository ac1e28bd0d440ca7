/*
 * Searches a product, service or class by the text of the box and reports its position. m_ehClasse
 * tells which table the code belongs to: Existe and OnConsulta set it, and SetPosicao, GetPosicao
 * and GetStaticText follow it. The record found isn't kept, so a request for the position or
 * description of a checked code searches the connection again. A scale's label is recognized by
 * the settings in the master record, and GetCodigo cuts the product's code out of it before a
 * search.
 */
#include "ui/framework/controles/consulta/CFEditProdutoServico.h"

#include "base/money/Moeda.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "rules/MsgVenda.h"
#include "ui/admin/consulta/CFConsultaProdutoServicoDlg.h"
#include "ui/framework/grades/CFGridProdutoServico.h"
#include "ui/framework/util/UtilTela.h"

namespace {

constexpr int kLimite = 16;
constexpr int32_t kLocalMestre = 408231;
constexpr int32_t kLocalProduto = 408232;
constexpr int32_t kLocalClasse = 408233;
constexpr int32_t kLocalLista = 408234;

}  // namespace

CCFEditProdutoServico::CCFEditProdutoServico() = default;

HRESULT CCFEditProdutoServico::OnInicializa() {
    CCFEditConsulta::OnInicializa();
    LimitText(kLimite);
    return S_OK;
}

// As a default argument, origem is evaluated where Confere is called, so the error reports that
// place and not this one.
void CCFEditProdutoServico::Confere(HRESULT hr, int32_t local, std::source_location origem) {
    if (Failed(hr))
        ErroFatal(hr, local, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()), origem);
}

CCFDadosMestre CCFEditProdutoServico::LeMestre() {
    CCFDadosMestre mestre;
    Confere(GetConexoes()->LeBufferMestre(&mestre), kLocalMestre);
    return mestre;
}

void CCFEditProdutoServico::SetTipoProdutoServico(char tipo) {
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    // The price table is dropped with the former kind, so SetPonteiroTabelaPreco has to come after
    // this call.
    m_tabelaPreco = 0;
    m_ehClasse = false;
    MostraCodigo("");
}

// A position doesn't tell whether it is a product's or a class's. m_ehClasse, left by the last
// check or choice, decides, and only where classes are accepted.
void CCFEditProdutoServico::SetPosicao(uint32_t posicao) {
    if (posicao == 0)
        MostraCodigo("");
    else if (m_aceitaClasse && m_ehClasse)
        SetPosicaoClasse(posicao);
    else
        SetPosicaoAnalitico(posicao);
    SetStaticText();
}

void CCFEditProdutoServico::SetPosicaoAnalitico(uint32_t posicao) {
    CCFDadosProdutoServico produto;
    if (Succeeded(GetConexoes()->LeBufferProdutoServico(posicao, &produto, kLeituraProdutoConsulta))) {
        // Goes past the override, which would mark the text as changed and refresh the description
        // before the state is set.
        CCFEdit::SetText(produto.GetCodigoProdutoServico());
        SetEstado(EstadoConsulta::Valido);
    } else {
        SetEstado(EstadoConsulta::Vazio);
    }
}

void CCFEditProdutoServico::SetPosicaoClasse(uint32_t posicao) {
    CCFDadosProdutoServicoClassificacao classe;
    if (Succeeded(GetConexoes()->LeClassificacaoProdutoServico(posicao, &classe))) {
        CCFEdit::SetText(classe.GetCodigoClassificacaoTalvo());
        SetEstado(EstadoConsulta::Valido);
    } else {
        SetEstado(EstadoConsulta::Vazio);
    }
}

uint32_t CCFEditProdutoServico::GetPosicao(CCFDadosRegBase* registro) {
    return m_aceitaClasse && m_ehClasse ? GetPosicaoClasse(registro) : GetPosicaoAnalitico(registro);
}

uint32_t CCFEditProdutoServico::GetPosicaoAnalitico(CCFDadosRegBase* registro) {
    CCFDadosProdutoServico produto;
    // An unchecked box isn't searched: the empty record gives position 0.
    if (GetEstado() == EstadoConsulta::Valido)
        Confere(GetConexoes()->ExisteProdutoServico(m_tipo, GetCodigo(), &produto, kLeituraProdutoConsulta),
                kLocalProduto);
    // With null, or a record of another type, the cast gives null and nothing is copied.
    if (auto* destino = dynamic_cast<CCFDadosProdutoServico*>(registro))
        *destino = produto;
    const uint32_t posicao = produto.GetPonteiroProdutoServicoChave();
    // After a miss the next GetPosicao turns to the classes; GetPosicaoClasse turns it back in the
    // same way.
    if (posicao == 0 && m_aceitaClasse)
        m_ehClasse = true;
    return posicao;
}

uint32_t CCFEditProdutoServico::GetPosicaoClasse(CCFDadosRegBase* registro) {
    CCFDadosProdutoServicoClassificacao classe;
    if (GetEstado() == EstadoConsulta::Valido)
        Confere(GetConexoes()->ExisteClassificacaoProdutoServico(m_tipo, Apara(GetText()), &classe), kLocalClasse);
    if (auto* destino = dynamic_cast<CCFDadosProdutoServicoClassificacao*>(registro))
        *destino = classe;
    const uint32_t posicao = classe.GetPonteiroClassificacao();
    if (posicao == 0)
        m_ehClasse = false;
    return posicao;
}

bool CCFEditProdutoServico::EhCodigoBalanca() {
    return EhCodigoBalanca(LeMestre());
}

bool CCFEditProdutoServico::EhCodigoBalanca(const CCFDadosMestre& mestre) const {
    if (m_tipo == TipoProdutoServico::Servico || !m_usaBalanca || mestre.GetUtilizaBalanca() == 0)
        return false;
    const std::string texto = CCFEdit::GetText();
    const std::string prefixo = mestre.GetIdentificadorCodigoBarras();
    // With a prefix of one character, six for the code, five for the weight or price and one check
    // digit, only a text of 13 characters is a label.
    const size_t tamanho = prefixo.size() + mestre.GetQtdCodProdCodigoBarras() + mestre.GetQtdInformacaoCodigoBarras() +
                           mestre.GetQtdVerificadorCodigoBarras();
    return texto.starts_with(prefixo) && texto.size() == tamanho;
}

std::string CCFEditProdutoServico::GetCodigo() {
    const std::string aparado = Apara(CCFEdit::GetText());
    if (m_ehClasse)
        return aparado;
    // Written back trimmed, since the label test measures the box's own text and a stray space
    // would make it too long. The base SetText leaves the state as it is.
    if (aparado != CCFEdit::GetText())
        CCFEdit::SetText(aparado);
    const CCFDadosMestre mestre = LeMestre();
    if (!EhCodigoBalanca(mestre))
        return aparado;
    // In a layout of one, six, five and one characters, "2001234012505" gives "001234", or "1234"
    // where left zeros are dropped.
    std::string codigo =
        aparado.substr(mestre.GetIdentificadorCodigoBarras().size(), mestre.GetQtdCodProdCodigoBarras());
    if (mestre.GetTipoCodProdCodigoBarras() == TipoCodProdCodigoBarras::SemZerosEsquerda)
        codigo = AparaEsquerda(codigo, "0");
    return codigo;
}

bool CCFEditProdutoServico::GetPesoCodigoBalanca(CURRENCY& quantidade, uint32_t ponteiroTabelaPreco) {
    quantidade = 0;
    const CCFDadosMestre mestre = LeMestre();
    if (!EhCodigoBalanca(mestre))
        return false;
    const std::string texto = CCFEdit::GetText();
    // The weight or price follows the code: after one prefix character and six of the code, it
    // starts at index 7.
    const size_t inicio = mestre.GetIdentificadorCodigoBarras().size() + mestre.GetQtdCodProdCodigoBarras();
    quantidade = ConvertePesoCodigoBalanca(texto.substr(inicio, mestre.GetQtdInformacaoCodigoBarras()),
                                           mestre.GetQtdDecimaisCodigoBarras());
    if (mestre.GetTipoInformacaoCodigoBarras() != TipoInformacaoCodigoBarras::Preco)
        return true;
    CCFDadosTabelaPrecoValor preco;
    if (Failed(GetConexoes()->GetPrecoUnitarioVenda(m_filial, GetPosicao(), ponteiroTabelaPreco, &preco)))
        return false;
    // A label can't be turned into a quantity of an item without a price.
    if (preco.GetVlrUnitarioAplicado() == 0) {
        quantidade = 0;
        return false;
    }
    // Until here quantidade holds the label's price: 10.00 at a unit price of 4.00 gives 2.5.
    quantidade = DoubleParaCY(CYParaDouble(quantidade) / CYParaDouble(preco.GetVlrUnitarioAplicado()));
    return true;
}

bool CCFEditProdutoServico::Existe(const std::string& /*texto*/) {
    // Classes come first, so a code that a class and a product share is taken as the class.
    if (m_aceitaClasse) {
        CCFDadosProdutoServicoClassificacao classe;
        Confere(GetConexoes()->ExisteClassificacaoProdutoServico(m_tipo, GetCodigo(), &classe), kLocalClasse);
        if (classe.GetPonteiroClassificacao() != 0) {
            m_ehClasse = true;
            return true;
        }
    }
    // Cleared before GetCodigo is called, which returns the whole text, even that of a label,
    // while the flag is set.
    m_ehClasse = false;
    CCFDadosProdutoServico produto;
    Confere(GetConexoes()->ExisteProdutoServico(m_tipo, GetCodigo(), &produto, kLeituraProdutoConsulta), kLocalProduto);
    return produto.GetPonteiroProdutoServicoChave() != 0;
}

std::string CCFEditProdutoServico::GetStaticText() {
    if (GetEstado() != EstadoConsulta::Valido)
        return {};
    if (m_aceitaClasse && m_ehClasse) {
        CCFDadosProdutoServicoClassificacao classe;
        return GetPosicaoClasse(&classe) != 0 ? classe.GetNomeClassificacao() : std::string();
    }
    CCFDadosProdutoServico produto;
    return GetPosicaoAnalitico(&produto) != 0 ? produto.GetNomeProdutoServico() : std::string();
}

void CCFEditProdutoServico::MandaMensagem() {
    ExibeMensagem(
        m_tipo == TipoProdutoServico::Produto ? Msg::ProdutoDaVendaNaoEncontrado : Msg::ServicoDaVendaNaoEncontrado,
        kCaixaAviso);
}

void CCFEditProdutoServico::OnConsulta() {
    CCFArray<uint32_t> ponteiros;
    Confere(GetConexoes()->BuscaPonteirosProdutoServico(
                {.ucTipoOrdenacao = OrdenacaoProduto::Nome, .cTipoProdutoServico = static_cast<uint8_t>(m_tipo)},
                &ponteiros),
            kLocalLista);
    CCFConsultaProdutoServicoDlg dialogo;
    dialogo.SetTipoProdutoServico(m_tipo);
    dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), true);
    dialogo.SetPonteiroFilial(m_filial);
    dialogo.SetPonteiroTabelaPreco(m_tabelaPreco);
    dialogo.SetAceitaClasse(m_aceitaClasse);
    dialogo.SetConexoes(GetConexoes());
    dialogo.SetListaPonteiros(&ponteiros);
    // A cancel leaves the text, state and class as they were.
    if (dialogo.InicializaDlg() != IDOK)
        return;
    // Set first, because SetPosicao picks the table by it.
    m_ehClasse = dialogo.EhClasse();
    SetPosicao(dialogo.GetPonteiro());
    SetEstado(EstadoConsulta::Valido);
}
