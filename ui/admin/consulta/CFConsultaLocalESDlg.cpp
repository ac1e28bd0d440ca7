/*
 * Opens the look-up of lot balances with the right number of decimals. The shared dialog loads the
 * grid first; then the product leads to its unit of measure, and the unit's decimals go to the
 * grid.
 */
#include "ui/admin/consulta/CFConsultaLocalESDlg.h"

#include "data/access/CFBufferDados.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "ui/framework/grades/CFGridsCadastro.h"

namespace {

constexpr uint16_t kLeituraCabecalho = 1;

}  // namespace

bool CCFConsultaLocalESDlg::OnInitDialog() {
    CCFConsultaCadastroDlg::OnInitDialog();
    // A product that can't be read shows its quantities without decimals.
    CCFDadosProdutoServico produto;
    CCFDadosUnidadeMedida unidade;
    if (m_produto != 0 && Succeeded(GetConexoes()->LeProdutoServico(m_produto, &produto, kLeituraCabecalho)))
        GetConexoes()->LeUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
    // The cast is unchecked: the DescricaoCadastro of this record must create a CCFGridLocalES.
    static_cast<CCFGridLocalES&>(GetGrade()).SetCasasDecimaisQuantidade(unidade.GetCasasDecimais());
    return true;
}
