/*
 * Holds the table of the main window's menus and the functions that its lines call to open their
 * screens. Each function receives the session, prepares what its dialog or report needs from the
 * session's connection and runs it; where a read or a printer access opened here fails, the
 * connection's last error is shown and the screen is left out. DireitosItem decides whether a
 * user's rights open an item. The templates turn a record type, a product kind, a dialog class or
 * a report number into a plain function, since the table stores only function pointers.
 */
#include "programs/zqecf/Menus.h"

#include <algorithm>

#include "base/settings/Registro.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "programs/zqecf/Inicio.h"
#include "ui/admin/atalhos/CFAtalhosDlg.h"
#include "ui/admin/consulta/CFConsultaProdutoServicoDlg.h"
#include "ui/admin/consulta/ConsultasCadastro.h"
#include "ui/admin/filial/CFPropriedadesFilialDlg.h"
#include "ui/admin/importacao/CFImportarRegistrosDlg.h"
#include "ui/admin/integracao/CFIntegracaoIntranetZafirelaDlg.h"
#include "ui/admin/integracao/CFIntegracaoMultiplaDlg.h"
#include "ui/admin/integracao/MsgIntegracao.h"
#include "ui/admin/propriedades/CFPropriedadesDlg.h"
#include "ui/admin/sincronizacao/CFMonitoramentoSincronizacaoDlg.h"
#include "ui/admin/sobre/CFAboutBoxDlg.h"
#include "ui/devices/balanca/CFConfiguracaoBalancaCaixaDlg.h"
#include "ui/devices/configuracao/CFConfiguraImpressoraDlg.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/informacoes/CFInformacoesImpressoraDlg.h"
#include "ui/devices/naofiscal/CFConfigurarImpNaoFiscalDlg.h"
#include "ui/devices/programacao/CFProgramacaoAliquotasDlg.h"
#include "ui/devices/programacao/CFProgramacaoFormaPagtoDlg.h"
#include "ui/devices/totalizadores/CFTotalizadoresDlg.h"
#include "ui/fiscal/livros/CFAtoCotepe3505Dlg.h"
#include "ui/fiscal/livros/CFRelatorioSEFIIPEDlg.h"
#include "ui/fiscal/livros/CFSintegraDlg.h"
#include "ui/fiscal/livros/CFSpedFiscalDlg.h"
#include "ui/fiscal/menu/CFEnvioFiscoReducaoZDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalDlg.h"
#include "ui/fiscal/menu/CFRelatorioCotepe1704Dlg.h"
#include "ui/framework/dialogo/CFAplicacao.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/relatorios/CFRelatoriosStrategy.h"
#include "ui/relatorios/vendas/CFRelatorioDAVsEmitidosDlg.h"
#include "ui/relatorios/vendas/CFRelatorioMeiosPagtoDlg.h"

// A right counts as granted only when its byte is exactly 1. For a list one granted right is
// enough: with cPermissao_IntegrarFT at 1 and the other four of kDireitosIntegracao at 0, the
// answer is true.
bool DireitosItem::Permite(const _REG_CF_USUARIO_PERMISSAOPS& direitos) const {
    // The list must be tested first. An item built from a list leaves m_direito null, which the
    // last line takes as open to every user.
    if (!m_qualquerUm.empty())
        return std::ranges::any_of(m_qualquerUm, [&](DireitoUsuario direito) { return direitos.*direito == 1; });
    // A null member pointer, kQualquerUsuario, is tested before it is used, as reading a field
    // through it would be undefined.
    return !m_direito || direitos.*m_direito == 1;
}

// The body is here and not in Menus.h, so another source can use only the record types that this
// one instantiates, as the table does. GetDescricaoCadastro supplies the read that suits T, which
// is why one function serves customers, sellers, branches and the other registers.
template <class T>
void Consulta(CCFBaseParaRotinas& sessao) {
    CCFBufferDados& conexao = *sessao.GetConexoes();
    CCFArray<T> lista;
    // The read comes before the dialog is built, so a failure shows its message without opening an
    // empty look-up. A read that succeeds with no records still opens it.
    if (Failed(GetDescricaoCadastro<T>().lista(conexao, {}, &lista))) {
        ExibeMensagemErro(*conexao.GetUltimoErro());
        return;
    }
    // Declared after lista, whose address it receives, so the list is still there when the dialog
    // is destroyed.
    CCFConsultaCadastroDlg<T> dialogo;
    dialogo.InicializaDlgCom(sessao, true);
    dialogo.SetLista(&lista);
    dialogo.DoModal();
}

// Unlike Consulta, it hands the dialog a list of record pointers instead of whole records,
// together with the branch and the price table to use. The kind is a template argument, so
// products and services become two functions that the table can name.
template <char tipo>
void ConsultaProdutos(CCFBaseParaRotinas& sessao) {
    CCFBufferDados& conexao = *sessao.GetConexoes();
    CCFArray<uint32_t> ponteiros;
    CCFArray<CCFDadosFilial> filiais;
    CCFDadosMestre mestre;
    // Only the order, by name, and the kind are chosen; the braces initialise the members that are
    // not named.
    const _REG_CF_FILTRO_PRODUTO_SERVICOPS filtro{.ucTipoOrdenacao = OrdenacaoProduto::Nome,
                                                  .cTipoProdutoServico = static_cast<uint8_t>(tipo)};
    // The reads run from left to right and stop at the first failure, so no later read is made
    // before the connection is asked for its last error.
    if (Failed(conexao.BuscaFiliais({}, &filiais)) || Failed(conexao.LeBufferMestre(&mestre)) ||
        Failed(conexao.BuscaPonteirosProdutoServico(filtro, &ponteiros))) {
        ExibeMensagemErro(*conexao.GetUltimoErro());
        return;
    }
    CCFConsultaProdutoServicoDlg dialogo;
    dialogo.InicializaDlgCom(sessao, true);
    dialogo.SetTipoProdutoServico(tipo);
    dialogo.SetListaPonteiros(&ponteiros);
    // With no branch on record GetAt(0) would have nothing to return, so the dialog is then left
    // without a branch.
    if (!filiais.IsEmpty())
        dialogo.SetPonteiroFilial(filiais.GetAt(0).GetPonteiroFilial());
    // The master record keeps one price table for products and another for services. The test is
    // for Produto alone, so a further kind would get the services' table.
    dialogo.SetPonteiroTabelaPreco(tipo == TipoProdutoServico::Produto ? mestre.GetPonteiroTabPrecoProduto()
                                                                       : mestre.GetPonteiroTabPrecoServico());
    dialogo.DoModal();
}

namespace {

// For a screen whose size is fixed.
template <class Dialogo>
void TelaFixa(CCFBaseParaRotinas& sessao) {
    // The false is the only difference from Tela in Menus.h, which passes true. Changing a table
    // line from one template to the other therefore changes just how the dialog is started.
    Dialogo dialogo;
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

using P = _REG_CF_USUARIO_PERMISSAOPS;
// DireitosItem keeps a span over this array and not a copy, so it must have static lifetime. Both
// the menu line and the check in IntegracaoMultipla use it: a right added here opens the item and
// passes the check as well.
constexpr DireitoUsuario kDireitosIntegracao[] = {&P::cPermissao_IntegrarCN, &P::cPermissao_IntegrarKR,
                                                  &P::cPermissao_IntegrarFT, &P::cPermissao_IntegrarES,
                                                  &P::cPermissao_IntegrarFN};

// Fixed in size, as its pages are.
void PropriedadesGerais(CCFBaseParaRotinas& sessao) {
    // The same three steps as TelaFixa, for a dialog that needs nothing else set.
    CCFPropriedadesDlg dialogo;
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// The machine's setting that holds the access value with which the suite's launchers open the PAF-ECF configuration.
constexpr std::string_view kValorAcessoConfiguracaoPAF = "AcessoConfiguracaoPAF";

// Only the PAF-ECF configuration, for a program started with the access value of the settings; with none set, never.
bool AbreConfiguracaoPAF(CCFBaseParaRotinas& sessao) {
    // The access value belongs to CSessaoZQECF and not to the base class. For a session of another
    // kind the cast gives null, and the answer is false.
    const auto* zqecf = dynamic_cast<const CSessaoZQECF*>(&sessao);
    const std::string esperado = LeValorRegistro(GetChaveSistema(TipoSistema::ZQECF), kValorAcessoConfiguracaoPAF);
    // The order matters: the pointer is tested before acesso is read through it. The test for an
    // empty setting is needed because a session without an access value would otherwise equal it.
    // The comparison is exact, upper and lower case included.
    return zqecf && !esperado.empty() && zqecf->acesso == esperado;
}

// Has its own function because the dialog must be told about the configuration tab between its
// construction and InicializaDlgCom, a point at which TelaFixa does nothing.
void PropriedadesFilial(CCFBaseParaRotinas& sessao) {
    CCFPropriedadesFilialDlg dialogo;
    dialogo.MostraTabConfiguracao(AbreConfiguracaoPAF(sessao));
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// Any one of the rights to integrate a kind of document opens the run. The menu greys the item for a user with none,
// and the run asks again for whoever else calls it.
void IntegracaoMultipla(CCFBaseParaRotinas& sessao) {
    // The rights are in CSessaoZQECF, so a session of another kind has none to show and gets the
    // same warning as a user without them.
    const auto* zqecf = dynamic_cast<const CSessaoZQECF*>(&sessao);
    // Builds the same DireitosItem as the table's line does, so the menu and the run cannot
    // disagree on which rights suffice.
    if (!zqecf || !DireitosItem(kDireitosIntegracao).Permite(zqecf->direitos.GetDados())) {
        ExibeMensagem(Msg::IntegracaoSemPermissao, kCaixaAviso);
        return;
    }
    TelaFixa<CCFIntegracaoMultiplaDlg>(sessao);
}

// The export needs its folder, which only a company with the intranet export can set in its general properties.
bool OfereceIntegracaoIntranet(CCFBaseParaRotinas& sessao) {
    // Read anew at each call, so the answer follows the master record as it stands then.
    CCFDadosMestre mestre;
    // A failed read counts as not offered and shows no message here, unlike in the functions that
    // open a screen. The && also keeps TemIntegracaoIntranet from judging a record that was not
    // read.
    return Succeeded(sessao.GetConexoes()->LeMestre(&mestre)) && CCFPropriedadesDlg::TemIntegracaoIntranet(mestre);
}

// TelaFixa cannot open this dialog, because its constructor takes a title and an icon. The icon is
// the one that Executa set for the whole application at the start.
void Sobre(CCFBaseParaRotinas& sessao) {
    CCFAboutBoxDlg dialogo("ZQECF", QApplication::windowIcon());
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// A report that the factory opens by its kind. Those of the ERP's report tools go to the screen; the daily-summary form
// is printed.
template <int tipo, bool imprimir = false>
void Relatorio(CCFBaseParaRotinas& sessao) {
    // The factory gets the connection before Inicializa is called, and creates the report only if
    // that succeeded. A table line that gives just the number leaves imprimir false;
    // Relatorio<CCFRelatoriosStrategy::ImpressaoMapaResumo, true> is the line that prints.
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
    // Declared before the dialog, which is given its address, so the access outlives the dialog
    // and is destroyed after it on leaving the function.
    CCFAcessoECF ecf;
    ecf.SetConexoes(sessao.GetConexoes());
    // The || keeps the printer from being opened when Inicializa has failed. The two report
    // differently: Inicializa returns a result code, for Failed, and InicializaAcesso a bool.
    if (Failed(ecf.Inicializa(sessao.GetDadosInicializa())) || !ecf.InicializaAcesso(false, false)) {
        ExibeMensagemErro(*sessao.GetConexoes()->GetUltimoErro());
        return;
    }
    Dialogo dialogo;
    // The access is handed over before InicializaDlgCom, so the dialog already has it when it
    // starts.
    dialogo.SetAcessoECF(&ecf);
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// The dialog reads the printer through an access that is already open.
void InformacoesImpressora(CCFBaseParaRotinas& sessao) {
    CCFAcessoECF ecf;
    ecf.SetConexoes(sessao.GetConexoes());
    // Opens the access with true as the second argument, where RelatorioGerencial passes false.
    // Keep that difference if the two functions are ever joined.
    if (Failed(ecf.Inicializa(sessao.GetDadosInicializa())) || !ecf.InicializaAcesso(false, true)) {
        ExibeMensagemErro(*sessao.GetConexoes()->GetUltimoErro());
        return;
    }
    CCFInformacoesImpressoraDlg dialogo;
    dialogo.SetAcessoECF(&ecf);
    // Also differs from RelatorioGerencial in passing true here, as Tela does.
    dialogo.InicializaDlgCom(sessao, true);
    dialogo.DoModal();
}

// Opens the same dialog class as the SPED Fiscal item, which goes through TelaFixa. What sets this
// one apart is the switch to record 1600, made after InicializaDlgCom and before the dialog is
// shown.
void Sped1600(CCFBaseParaRotinas& sessao) {
    CCFSpedFiscalDlg dialogo;
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.SetSped1600(true);
    dialogo.DoModal();
}

// It opens the printer of its own, and is shown only when that worked.
void AtoCotepe1704(CCFBaseParaRotinas& sessao) {
    CCFRelatorioCotepe1704Dlg dialogo;
    // Must come before InstanciaAcessoECF, since it is what gives the dialog the session. When the
    // printer does not open, the function returns without showing the dialog.
    dialogo.InicializaDlgCom(sessao, false);
    if (dialogo.InstanciaAcessoECF(false))
        dialogo.DoModal();
}

// To add a screen, add its line: menu, caption, right, what opens it, and an icon for the tool bar if it deserves one.
//   {"&Fiscal", "Menu &Fiscal...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_..., Tela<CCFMenuFiscalDlg>},
// A line in a submenu names both, {"&Relatórios", "&Arquivos Eletrônicos"}; a line that any of several rights opens
// names their list, as kDireitosIntegracao.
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
    {"&Cadastros", "Imp&ressoras fiscais...", kQualquerUsuario, Consulta<CCFDadosEmissorECF>},
    {"&Cadastros", "&Mensagens...", kQualquerUsuario, Consulta<CCFDadosMensagem>},
    {"&Cadastros", "-", kQualquerUsuario, nullptr},
    {"&Cadastros", "&Importar Registros...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ImportarCadatros,
     TelaFixa<CCFImportarRegistrosDlg>},
    {"&Relatórios", "&Cupons Emitidos...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioCuponsEmitidos,
     Relatorio<CCFRelatoriosStrategy::CuponsEmitidos>},
    {"&Relatórios", "&Pagamentos Efetuados por Cupom...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioPagamentosPorCupom,
     Relatorio<CCFRelatoriosStrategy::PagamentosPorCupom>},
    {"&Relatórios", "&Mapas Resumo...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioMapasResumo,
     Relatorio<CCFRelatoriosStrategy::MapaResumo>},
    {"&Relatórios", "Mapa Resumo - &Formulário...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirFormularioMapasResumo,
     Relatorio<CCFRelatoriosStrategy::ImpressaoMapaResumo, true>},
    {"&Relatórios", "&Log COO...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioLogCOO,
     Relatorio<CCFRelatoriosStrategy::LogCOO>},
    {"&Relatórios", "&Totalizadores Formas de Pagamento...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioTotalizadoresFormasPagto,
     Relatorio<CCFRelatoriosStrategy::Totalizadores>},
    {"&Relatórios", "T&rocas de Operador...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioTrocaOperador,
     Relatorio<CCFRelatoriosStrategy::TrocaOperador>},
    {"&Relatórios", "Totalizadores de Alí&quotas...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioTotalizadoresAliquotas,
     Relatorio<CCFRelatoriosStrategy::TotalizadoresAliquotas>},
    {"&Relatórios", "Total de &Vendas...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioTotalVendas,
     Relatorio<CCFRelatoriosStrategy::TotalVendas>},
    {"&Relatórios", "Transações T&EF...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_EmitirRelatorioTransacoesTEF,
     Relatorio<CCFRelatoriosStrategy::TransacoesTEF>},
    {"&Relatórios", "-", kQualquerUsuario, nullptr},
    {"&Relatórios", "&DAV Emitidos...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_RelGerencialDAVEmitidos,
     RelatorioGerencial<CCFRelatorioDAVsEmitidosDlg>},
    {"&Relatórios", "Meios de Pa&gamento...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_RelGerencialMeiosPagto,
     RelatorioGerencial<CCFRelatorioMeiosPagtoDlg>},
    {"&Dispositivos", "Programar &alíquotas...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ProgramarECFAliquota,
     Tela<CCFProgramacaoAliquotasDlg>},
    {"&Dispositivos", "Programar &formas de pagamento...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ProgramarECFFormaPagamento, Tela<CCFProgramacaoFormaPagtoDlg>},
    {"&Dispositivos", "&Totalizadores...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirTotalizadores,
     Tela<CCFTotalizadoresDlg>},
    {"&Dispositivos", "&Informações da impressora...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirInformacoesImpressora, InformacoesImpressora},
    {"&Dispositivos", "-", kQualquerUsuario, nullptr},
    {"&Dispositivos", "Configurar impressora fi&scal...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ConfigurarImpressoraFiscal, Tela<CCFConfiguraImpressoraDlg>},
    // This machine's other devices are set up by whoever may set up its fiscal printer.
    {"&Dispositivos", "Configurar impressora &não fiscal...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ConfigurarImpressoraFiscal, Tela<CCFConfigurarImpNaoFiscalDlg>},
    {"&Dispositivos", "Configurar &balança...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ConfigurarImpressoraFiscal,
     Tela<CCFConfiguracaoBalancaCaixaDlg>},
    {"C&onfigurações", "Propriedades &Gerais...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ManterPropriedadesGeral,
     PropriedadesGerais},
    {"C&onfigurações", "Propriedades &Filial...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ManterPropriedadesFilial,
     PropriedadesFilial},
    {"C&onfigurações", "&Monitoramento Sincronização...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirMonitoramentoSincronizacao, Tela<CCFMonitoramentoSincronizacaoDlg>},
    {"C&onfigurações", "C&onfiguração de Atalhos...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ConfigurarAtalhos,
     TelaFixa<CCFAtalhosDlg>},
    // The PAF-ECF rules open it to every user.
    // The keys that open it from every other screen open it from the main window too.
    {"&Fiscal", "Menu &Fiscal...", kQualquerUsuario, Tela<CCFMenuFiscalDlg>, {}, "Ctrl+M; Ctrl+Num+-"},
    {"&Fiscal", "-", kQualquerUsuario, nullptr},
    {"&Fiscal", "Envio FISCO - &Redução Z...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoFISCOReducaoZ,
     TelaFixa<CCFEnvioFiscoReducaoZDlg>},
    {"&Fiscal", "Envio FISCO - &Estoque...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoFISCOEstoque,
     TelaFixa<CCFEnvioFiscoEstoqueDlg>},
    {"&Fiscal", "-", kQualquerUsuario, nullptr},
    {"&Fiscal", "Ato COTEPE/ICMS &35/05...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoCotepe3505,
     TelaFixa<CCFAtoCotepe3505Dlg>},
    {"&Fiscal", "&Sintegra...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoSintegra,
     TelaFixa<CCFSintegraDlg>},
    {"&Fiscal", "S&PED Fiscal...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoSpedFiscal,
     TelaFixa<CCFSpedFiscalDlg>},
    {"&Fiscal", "SPED Registro &1600...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoSpedFiscal1600,
     Sped1600},
    {"&Fiscal", "SEF &II PE...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoSEFIIPE,
     TelaFixa<CCFRelatorioSEFIIPEDlg>},
    {"&Fiscal", "Ato COTEPE/ICMS 1&7/04...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ArqEletronicoCotepe1704,
     AtoCotepe1704},
    {"&Movimentos", "&Integração Múltipla...", kDireitosIntegracao, IntegracaoMultipla},
    {"&Relatórios", "-", kQualquerUsuario, nullptr},
    {{"&Relatórios", "&Arquivos Eletrônicos"},
     "I&ntegração Intranet...",
     &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_GerarIntegracaoIntranetZafirela,
     TelaFixa<CCFIntegracaoIntranetZafirelaDlg>,
     {},
     {},
     OfereceIntegracaoIntranet},
    {"Aj&uda", "&Sobre o ZQ ECF...", kQualquerUsuario, Sobre, "help-about"},
};

}  // namespace

// The span covers a constant array of static lifetime, so callers may keep it and the texts it
// refers to. Separators have a null abre, so test for "-" before calling it. &Relatórios comes up
// again after &Movimentos near the end of the table, yet stays second on the bar, because the
// first mention sets a menu's place.
std::span<const ItemMenu> GetItensMenu() {
    return kItensMenu;
}
