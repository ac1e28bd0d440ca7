/*
 * Shows products and services from a list that holds nothing but their keys. For each cell drawn,
 * GetTextoCelula turns the row into a key, reads the product through the connection, and picks or
 * derives the text of the column. Reads of the product, its unit and the branch pass through Leu,
 * whose flag m_falhou then blanks the cells until OnCarregarArray clears it. The branch and the
 * price table must be set before OnInitialUpdate, which decides by them which columns appear.
 */
#include "ui/framework/grades/CFGridProdutoServico.h"

#include <QCoreApplication>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/CFDadosErro.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "rules/CFRotinasAuxiliares.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/UtilTela.h"

namespace {

// The values are column indexes, so their order must be that of the list given to SetColunas:
// Preco is 1, the second entry there. A column added to one needs its place in the other, and a
// case in GetTextoCelula.
enum ColunaProduto {
    Nome,
    Preco,
    Codigo,
    Unidade,
    Referencia,
    Producao,
    Arredondamento,
    Situacao,
    Aliquota,
    CodigoTalvo,
    CodigoBarras
};

}  // namespace

CCFGridProdutoServico::CCFGridProdutoServico() {
    using enum AlinhamentoColuna;
    SetGridID("GridProdutoServico");
    SetColunas({
        {"Nome", 350},
        {"Vlr.Unitário", 100, Direita, TipoColuna::Valor, 2},
        {"Código", 100},
        {"UM", 60, Centro},
        {"Referência", 100},
        {"IPPT", 60, Centro},
        {"IAT", 60, Centro},
        {"ST", 60, Centro},
        {"Alíquota", 70, Centro},
        {"Cód.Talvo", 100},
        {"Cód.Barras", 100},
    });
}

void CCFGridProdutoServico::OnInitialUpdate() {
    // Set before the base call, because placing the columns is what reads visivel.
    Coluna(Preco).visivel = m_filial != 0 && m_tabelaPreco != 0;
    Coluna(Situacao).visivel = Coluna(Aliquota).visivel = m_filial != 0;
    CCFGridConsulta::OnInitialUpdate();
}

uint32_t CCFGridProdutoServico::GetProduto(int32_t registro) const {
    const bool existe = m_listaRegistros && registro >= 0 && registro < m_listaRegistros->GetSize();
    return existe ? m_listaRegistros->GetAt(registro) : 0;
}

// A read that fails, as on a damaged file or a host that is gone, is told once by its cause, and the grid shows no more
// until it is loaded again. The box can't be opened in the middle of painting, and would have the grid painted again
// behind it.
bool CCFGridProdutoServico::Leu(HRESULT hr) {
    if (Failed(hr) && !std::exchange(m_falhou, true)) {
        // Copied now and captured by value, since the box opens later, when other reads may have
        // replaced the last error. With qApp as context, the message is still shown if the grid
        // has been destroyed by then.
        const CCFDadosErro erro = *GetConexoes()->GetUltimoErro();
        QMetaObject::invokeMethod(qApp, [erro] { ExibeMensagemErroComoAviso(erro); }, Qt::QueuedConnection);
    }
    return Succeeded(hr);
}

void CCFGridProdutoServico::OnCarregarArray() {
    // Cleared before the rows are set, so that drawing them reads again.
    m_falhou = false;
    SetQuantidadeLinhas(m_listaRegistros ? m_listaRegistros->GetSize() : 0);
}

std::string CCFGridProdutoServico::GetTextoCelula(int32_t registro, int coluna) {
    const uint32_t chave = GetProduto(registro);
    CCFDadosProdutoServico produto;
    // The flag is tested first, so after one failure no further cell tries a read.
    if (m_falhou || chave == 0 ||
        !Leu(GetConexoes()->LeBufferProdutoServico(chave, &produto, kLeituraProdutoConsulta)))
        return {};
    switch (static_cast<ColunaProduto>(coluna)) {
        case Nome: return produto.GetNomeProdutoServico();
        case Preco: return GetPreco(produto);
        case Codigo: return produto.GetCodigoProdutoServico();
        case Unidade: return GetUnidade(produto);
        case Referencia: return produto.GetReferenciaPrincipal();
        case Producao: return CaracterParaTexto(produto.GetIndicadorPPT());
        case Arredondamento: return CaracterParaTexto(produto.GetIndicadorIAT());
        case Situacao: return GetTributacao(produto).situacao;
        case Aliquota: return GetTributacao(produto).aliquota;
        case CodigoTalvo: return produto.GetCodigoProdutoServicoTalvo(nullptr, DataAtual());
        case CodigoBarras:
            return produto.GetQuantidadeCodigo() > 0 ? produto.GetCodigo(0).GetCodigoBarras() : std::string();
    }
    return {};
}

// A product without a price shows zero.
std::string CCFGridProdutoServico::GetPreco(const CCFDadosProdutoServico& produto) {
    if (m_filial == 0 || m_tabelaPreco == 0)
        return {};
    CCFDadosTabelaPrecoValor preco;
    // The result does not go through Leu, so a product without a price neither warns nor blanks
    // the grid.
    GetConexoes()->LeBufferPrecoUnitario(produto.GetPonteiroProdutoServicoChave(), &preco, m_filial, m_tabelaPreco);
    return FormataValorMonetario(preco.GetVlrUnitarioAplicado());
}

std::string CCFGridProdutoServico::GetUnidade(const CCFDadosProdutoServico& produto) {
    CCFDadosUnidadeMedida unidade;
    // After a failure this cell shows the code of an unfilled record; the cells drawn next are
    // empty because of the flag.
    Leu(GetConexoes()->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade));
    return unidade.GetCodigo();
}

CCFGridProdutoServico::Tributacao CCFGridProdutoServico::GetTributacao(const CCFDadosProdutoServico& produto) {
    CCFDadosFilial filial;
    if (m_filial != 0 && !Leu(GetConexoes()->LeBufferFilial(m_filial, &filial)))
        return {};
    // Whatever is not a Produto is taxed as a service, by the municipality of the branch; a
    // product is taxed by its state. Without a branch, filial stays as constructed.
    if (produto.GetTipoProdutoServico() != TipoProdutoServico::Produto) {
        CCFDadosProdutoServicoISS iss;
        CCFRotinasAuxiliares::GetAliquotaISS(filial.GetPonteiroTalvoMunicipio(), &produto, &iss);
        // Compared as text once formatted, so a rate that would read 0,00 is left out.
        const std::string aliquota = FormataValorDecimais(iss.GetAliquotaISS(), 2);
        return {CaracterParaTexto(CCFRotinasAuxiliares::GetSituacaoTributariaISSQN()),
                aliquota == "0,00" ? "" : aliquota};
    }
    if (filial.GetEstado().empty())
        return {};
    CCFDadosProdutoServicoICMS icms;
    CCFRotinasAuxiliares::GetAliquotaICMS(m_filial, filial.GetEstado(), &produto, &icms);
    // Other situations show their letter alone, without a rate.
    const bool tributado = icms.GetSituacaoTributaria() == SituacaoTributaria::Tributado;
    return {CaracterParaTexto(icms.GetSituacaoTributaria()),
            tributado ? FormataValorDecimais(icms.GetAliquotaICMS(), 2) : ""};
}
