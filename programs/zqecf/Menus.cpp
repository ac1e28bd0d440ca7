#include "programs/zqecf/Menus.h"

#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "ui/admin/atalhos/CFAtalhosDlg.h"
#include "ui/admin/consulta/CFConsultaProdutoServicoDlg.h"
#include "ui/admin/consulta/ConsultasCadastro.h"
#include "ui/admin/importacao/CFImportarRegistrosDlg.h"
#include "ui/admin/propriedades/CFPropriedadesDlg.h"
#include "ui/admin/sincronizacao/CFMonitoramentoSincronizacaoDlg.h"
#include "ui/admin/sobre/CFAboutBoxDlg.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/framework/dialogo/CFAplicacao.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/relatorios/CFRelatorioDAVsEmitidosDlg.h"
#include "ui/relatorios/CFRelatorioMeiosPagtoDlg.h"
#include "ui/relatorios/CFRelatoriosStrategy.h"

template <class T>
void Consulta(CCFBaseParaRotinas& sessao) {
    CCFBufferDados& conexao = *sessao.GetConexoes();
    CCFArray<T> lista;
    if (Failed(GetDescricaoCadastro<T>().lista(conexao, {}, &lista))) {
        ExibeMensagemErro(*conexao.GetUltimoErro());
        return;
    }
    CCFConsultaCadastroDlg<T> dialogo;
    dialogo.InicializaDlgCom(sessao, true);
    dialogo.SetLista(&lista);
    dialogo.DoModal();
}

template <char tipo>
void ConsultaProdutos(CCFBaseParaRotinas& sessao) {
    CCFBufferDados& conexao = *sessao.GetConexoes();
    CCFArray<uint32_t> ponteiros;
    CCFArray<CCFDadosFilial> filiais;
    CCFDadosMestre mestre;
    const _REG_CF_FILTRO_PRODUTO_SERVICOPS filtro{.ucTipoOrdenacao = OrdenacaoProduto::Nome,
                                                  .cTipoProdutoServico = static_cast<uint8_t>(tipo)};
    if (Failed(conexao.BuscaFiliais({}, &filiais)) || Failed(conexao.LeBufferMestre(&mestre)) ||
        Failed(conexao.BuscaPonteirosProdutoServico(filtro, &ponteiros))) {
        ExibeMensagemErro(*conexao.GetUltimoErro());
        return;
    }
    CCFConsultaProdutoServicoDlg dialogo;
    dialogo.InicializaDlgCom(sessao, true);
    dialogo.SetTipoProdutoServico(tipo);
    dialogo.SetListaPonteiros(&ponteiros);
    if (!filiais.IsEmpty())
        dialogo.SetPonteiroFilial(filiais.GetAt(0).GetPonteiroFilial());
    dialogo.SetPonteiroTabelaPreco(tipo == TipoProdutoServico::Produto ? mestre.GetPonteiroTabPrecoProduto()
                                                                       : mestre.GetPonteiroTabPrecoServico());
    dialogo.DoModal();
}

namespace {

// For a screen whose size is fixed.
template <class Dialogo>
void TelaFixa(CCFBaseParaRotinas& sessao) {
    Dialogo dialogo;
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// Fixed in size, as its pages are.
void PropriedadesGerais(CCFBaseParaRotinas& sessao) {
    CCFPropriedadesDlg dialogo;
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

void Sobre(CCFBaseParaRotinas& sessao) {
    CCFAboutBoxDlg dialogo("ZQECF", QApplication::windowIcon());
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// A report that the factory opens by its kind. Those of the ERP's report tools go to the screen; the daily-summary form
// is printed.
template <int tipo, bool imprimir = false>
void Relatorio(CCFBaseParaRotinas& sessao) {
    CCFRelatoriosStrategy relatorios;
    relatorios.SetConexoes(sessao.GetConexoes());
    if (Failed(relatorios.Inicializa(sessao.GetDadosInicializa()))) {
        ExibeMensagemErro(*sessao.GetConexoes()->GetUltimoErro());
        return;
    }
    relatorios.CriaRelatorio(tipo, imprimir);
}

// A management report printed on this machine's fiscal printer, which is opened for it and closed after.
template <class Dialogo>
void RelatorioGerencial(CCFBaseParaRotinas& sessao) {
    CCFAcessoECF ecf;
    ecf.SetConexoes(sessao.GetConexoes());
    if (Failed(ecf.Inicializa(sessao.GetDadosInicializa())) || !ecf.InicializaAcesso(false, false)) {
        ExibeMensagemErro(*sessao.GetConexoes()->GetUltimoErro());
        return;
    }
    Dialogo dialogo;
    dialogo.SetAcessoECF(&ecf);
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// To add a screen, add its line: menu, caption, right, what opens it, and an icon for the tool bar if it deserves one.
//   {"&Fiscal", "Menu &Fiscal...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_..., Tela<CCFMenuFiscalDlg>},
constexpr ItemMenu kItensMenu[] = {
    {"&Cadastros", "&Produtos...", kQualquerUsuario, ConsultaProdutos<TipoProdutoServico::Produto>, "system-search"},
    {"&Cadastros", "&Serviços...", kQualquerUsuario, ConsultaProdutos<TipoProdutoServico::Servico>},
    {"&Cadastros", "-", kQualquerUsuario, nullptr},
    {"&Cadastros", "&Clientes...", kQualquerUsuario, Consulta<CCFDadosCliente>},
    {"&Cadastros", "&Vendedores...", kQualquerUsuario, Consulta<CCFDadosVendedor>},
    {"&Cadastros", "&Usuários...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ConsultarPermissaoUsuario,
     Consulta<CCFDadosUsuario>},
    {"&Cadastros", "&Filiais...", kQualquerUsuario, Consulta<CCFDadosFilial>},
    {"&Cadastros", "&Tabelas de preços...", kQualquerUsuario, Consulta<CCFDadosTabelaPreco>},
    {"&Cadastros", "F&ormas de pagamento...", kQualquerUsuario, Consulta<CCFDadosFormaPagto>},
    {"&Cadastros", "Con&dições de pagamento...", kQualquerUsuario, Consulta<CCFDadosCondicaoPagto>},
    {"&Cadastros", "&Impressoras fiscais...", kQualquerUsuario, Consulta<CCFDadosEmissorECF>},
    {"&Cadastros", "&Mensagens...", kQualquerUsuario, Consulta<CCFDadosMensagem>},
    {"&Cadastros", "-", kQualquerUsuario, nullptr},
    {"&Cadastros", "&Importar Registros...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ImportarCadatros,
     TelaFixa<CCFImportarRegistrosDlg>},
    {"&Relatórios", "&Cupons Emitidos...", kQualquerUsuario, Relatorio<CCFRelatoriosStrategy::CuponsEmitidos>},
    {"&Relatórios", "&Pagamentos Efetuados por Cupom...", kQualquerUsuario,
     Relatorio<CCFRelatoriosStrategy::PagamentosPorCupom>},
    {"&Relatórios", "&Mapas Resumo...", kQualquerUsuario, Relatorio<CCFRelatoriosStrategy::MapaResumo>},
    {"&Relatórios", "Mapa Resumo - &Formulário...", kQualquerUsuario,
     Relatorio<CCFRelatoriosStrategy::ImpressaoMapaResumo, true>},
    {"&Relatórios", "&Log COO...", kQualquerUsuario, Relatorio<CCFRelatoriosStrategy::LogCOO>},
    {"&Relatórios", "&Totalizadores Formas de Pagamento...", kQualquerUsuario,
     Relatorio<CCFRelatoriosStrategy::Totalizadores>},
    {"&Relatórios", "T&rocas de Operador...", kQualquerUsuario, Relatorio<CCFRelatoriosStrategy::TrocaOperador>},
    {"&Relatórios", "Totalizadores de &Alíquotas...", kQualquerUsuario,
     Relatorio<CCFRelatoriosStrategy::TotalizadoresAliquotas>},
    {"&Relatórios", "Total de &Vendas...", kQualquerUsuario, Relatorio<CCFRelatoriosStrategy::TotalVendas>},
    {"&Relatórios", "Transações T&EF...", kQualquerUsuario, Relatorio<CCFRelatoriosStrategy::TransacoesTEF>},
    {"&Relatórios", "-", kQualquerUsuario, nullptr},
    {"&Relatórios", "&DAV Emitidos...", kQualquerUsuario, RelatorioGerencial<CCFRelatorioDAVsEmitidosDlg>},
    {"&Relatórios", "&Meios de Pagamento...", kQualquerUsuario, RelatorioGerencial<CCFRelatorioMeiosPagtoDlg>},
    {"C&onfigurações", "Propriedades &Gerais...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ManterPropriedadesGeral,
     PropriedadesGerais},
    {"C&onfigurações", "&Monitoramento Sincronização...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirMonitoramentoSincronizacao, Tela<CCFMonitoramentoSincronizacaoDlg>},
    {"C&onfigurações", "C&onfiguração de Atalhos...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ConfigurarAtalhos,
     TelaFixa<CCFAtalhosDlg>},
    {"Aj&uda", "&Sobre o ZQ ECF...", kQualquerUsuario, Sobre, "help-about"},
};

}  // namespace

std::span<const ItemMenu> GetItensMenu() {
    return kItensMenu;
}
