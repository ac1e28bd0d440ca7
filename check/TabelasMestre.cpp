/*
 * Describes, as constexpr data, what the records of the settings, log, operator change and export
 * files must contain. For each record type an array of Regra lists the field rules, and RegrasDe
 * binds it to the type as a TabelaRegras. The macro C names a field of the current record; it is
 * undefined after each list and defined again for the next. Bloco and CodigoDe rules name members
 * of CCFCheckValoresMestre through M. The closing kArquivosMestre joins six of the tables to a
 * catalogue entry and to a lambda that picks the file from CCFArqBufferMestre, so it must stay
 * below them.
 */
#include "check/TabelasMestre.h"

#include "check/CFCheckValoresMestre.h"
#include "check/TextosVerificacao.h"

namespace Verificacao {

namespace T = TextoVerificacao;
using M = CCFCheckValoresMestre;

// ---- CFVERSAO.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_VERSAO, campo)
// Both ends of a Faixa are accepted, so the upper bound is the highest version number that passes:
// usVersaoECF 11 is accepted and 12 is reported. When one of these versions goes up, its bound
// here has to go up with it, or the version records written from then on fail the check. The lower
// bound 0 lets a version that was never set pass, while the two dates have no such allowance, as
// they use the mandatory form of the rule.
constexpr Regra kRegrasVersao[] = {
    DataObrigatoria("Data de criação", C(ulDataCriacao)),
    DataObrigatoria("Data da última conversão", C(ulDataUltimaConversao)),
    Faixa("Versão ECF", C(usVersaoECF), 0, 11),
    Faixa("Versão Mestre", C(usVersaoMestre), 0, 8),
    Faixa("Versão ConexaoTalvo", C(usVersaoConexaoTalvo), 0, 9),
    Faixa("Versão CupomFiscal", C(usVersaoCupomFiscal), 0, 5),
    Faixa("Versão Integracao", C(usVersaoIntegracao), 0, 1),
    Faixa("Versão Log", C(usVersaoLog), 0, 1),
    Faixa("Versão MapaResumo", C(usVersaoMapaResumo), 0, 2),
    Faixa("Versão PVDAV", C(usVersaoPVDAV), 0, 3),
    Faixa("Versão Relatorio", C(usVersaoRelatorio), 0, 1),
    Reservado(C(cFiller)),
};
#undef C
// The type given to RegrasDe must be the record that C named in the list above, since the rules
// refer to fields of that record. A constexpr object at namespace scope is private to its source
// file unless an extern declaration was seen first, so a table that other files use must be
// declared in a header included here.
constexpr TabelaRegras kVersao = RegrasDe<REG_CF_VERSAO>(kRegrasVersao);

// ---- CFMESTRE.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MESTRE, campo)
// Most rules go through C and follow the field when the record changes, but those written with
// Bytes hold fixed positions and must be corrected by hand. Bytes takes the first and the last
// byte, both included: (238, 238) is the single byte of a flag, and (12, 43) covers 32 bytes. The
// import dates and times are separate Data and Hora rules, each judged alone. The type of discount
// limit starts at 1 here, so 0 is reported, while the same setting in the branch record may be 0.
constexpr Regra kRegrasMestre[] = {
    Reservado(Bytes(12, 43), Bytes(266, 485)),
    ValorPositivo("Geral - Limite Desconto", C(vLimiteDesconto)),
    ValorPositivo("Cupom Fiscal - Limite para Sangria", C(vLimiteParaSangria)),
    Data("Horário de Verão - Data Inicial", C(ulDataInicioHorarioVerao)),
    Data("Horário de Verão - Data Final", C(ulDataTerminoHorarioVerao)),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabPrecoProduto)),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabPrecoServico)),
    Referencia(Tabela::FormaPagto, C(ulPonteiroFormaPagto)),
    Referencia(Tabela::CondicaoPagto, C(ulPonteiroCondicaoPagto)),
    Referencia(Tabela::CondicaoPagto, C(ulPonteiroCondPagtoCancelamentoPV)),
    Referencia(Tabela::FormaPagto, C(ulPonteiroFormaPagtoCancelamentoPV)),
    Referencia(Tabela::Mensagem, C(ulPonteiroMensagemRodape)),
    MesAno("Importar Registros - Mês/Ano Visualização Inicial", C(ulMesAnoVisualizacaoInicial)),
    MesAno("Importar Registros - Mês/Ano Visualização Final", C(ulMesAnoVisualizacaoFinal)),
    Data("Importar Registros - Data última atualização usuário", C(ulDataAtualizacaoUsuario)),
    Hora("Importar Registros - Hora última atualização usuário", C(ulHoraAtualizacaoUsuario)),
    Data("Importar Registros - Data última atualização filiais", C(ulDataAtualizacaoFiliais)),
    Hora("Importar Registros - Hora última atualização filiais", C(ulHoraAtualizacaoFiliais)),
    Data("Importar Registros - Data última atualização clientes", C(ulDataAtualizacaoClientes)),
    Hora("Importar Registros - Hora última atualização clientes", C(ulHoraAtualizacaoClientes)),
    Data("Importar Registros - Data última atualização vendedores", C(ulDataAtualizacaoVendedores)),
    Hora("Importar Registros - Hora última atualização vendedores", C(ulHoraAtualizacaoVendedores)),
    Data("Importar Registros - Data última atualização formas de pagamento", C(ulDataAtualizacaoFormasPagamento)),
    Hora("Importar Registros - Hora última atualização formas de pagamento", C(ulHoraAtualizacaoFormasPagamento)),
    Data("Importar Registros - Data última atualização condições de pagamento", C(ulDataAtualizacaoCondicoesPagamento)),
    Hora("Importar Registros - Hora última atualização condições de pagamento", C(ulHoraAtualizacaoCondicoesPagamento)),
    Data("Importar Registros - Data última atualização mensagens", C(ulDataAtualizacaoMensagens)),
    Hora("Importar Registros - Hora última atualização mensagens", C(ulHoraAtualizacaoMensagens)),
    Data("Importar Registros - Data última atualização tabelas de preços", C(ulDataAtualizacaoTabPrecos)),
    Hora("Importar Registros - Hora última atualização tabelas de preços", C(ulHoraAtualizacaoTabPrecos)),
    Data("Importar Registros - Data última atualização unidades de medida", C(ulDataAtualizacaoUnidadesMedida)),
    Hora("Importar Registros - Hora última atualização unidades de medida", C(ulHoraAtualizacaoUnidadesMedida)),
    Data("Importar Registros - Data última atualização produtos e serviços", C(ulDataAtualizacaoProdutosServicos)),
    Hora("Importar Registros - Hora última atualização produtos e serviços", C(ulHoraAtualizacaoProdutosServicos)),
    Data("Importar Registros - Data última atualização estoque de produtos", C(ulDataAtualizacaoEstoqueProdutos)),
    Hora("Importar Registros - Hora última atualização estoque de produtos", C(ulHoraAtualizacaoEstoqueProdutos)),
    Data("Importar Registros - Data última atualização emissores ECF", C(ulDataAtualizacaoEmissoresECF)),
    Hora("Importar Registros - Hora última atualização emissores ECF", C(ulHoraAtualizacaoEmissoresECF)),
    Data("Importar Registros - Data última atualização equipamentos", C(ulDataAtualizacaoEquipamentos)),
    Hora("Importar Registros - Hora última atualização equipamentos", C(ulHoraAtualizacaoEquipamentos)),
    Texto("Descrição Cabeçalho DAV", C(szDescricaoCabecalhoDAV)),
    Sinalizador("Geral - Adere ao horário de verão", C(ucAdereHorarioVerao)),
    Sinalizador("Geral - Permitir a troca da tabela de preços na emissão do Cupom Fiscal/Pré-Venda",
                C(ucPermiteTrocaTabPreco)),
    Faixa("Geral - Tipo de limite de desconto", C(ucTipoLimiteDesconto), 1, 2),
    Sinalizador("Geral - Impressoras fiscais permitem desconto nos itens de serviço", C(ucPermiteDescontoItemServico)),
    Sinalizador("Pré-Venda - Informações obrigatórias - Cliente", C(ucPreVendaInformarCliente)),
    Sinalizador("Pré-Venda - Informações obrigatórias - Vendedor", C(ucPreVendaInformarVendedor)),
    Sinalizador("Pré-Venda - Alertar quando o estoque estiver negativo", C(ucPreVendaAvisarSaldoNegativo)),
    Faixa("Geral - Priorização de Pesquisa Produtos/Serviços - Código", C(ucValorPesquisaProdutoCodigo), 0, 3),
    Faixa("Geral - Priorização de Pesquisa Produtos/Serviços - Referência", C(ucValorPesquisaProdutoReferencia), 0, 3),
    Faixa("Geral - Priorização de Pesquisa Produtos/Serviços - Código de Barras", C(ucValorPesquisaProdutoCodigoBarras),
          0, 3),
    Faixa("Geral - Priorização de Pesquisa Produtos/Serviços - Código GTIN", C(ucValorPesquisaProdutoCodigoGTIN), 0, 3),
    Sinalizador("DAV - Informações obrigatórias - Cliente cadastrado", C(ucDAVInformarClienteCadastrado)),
    Sinalizador("DAV - Informações obrigatórias - Vendedor", C(ucDAVInformarVendedor)),
    Sinalizador("Cupom Fiscal - Solicitar confirmação na abertura de um novo cupom fiscal",
                C(ucCupomFiscalConfirmarAbertura)),
    Sinalizador("Cupom Fiscal - Sempre solicitar um cliente cadastrado", C(ucCupomFiscalInformarCliente)),
    Sinalizador("Cupom Fiscal - Sempre solicitar um vendedor cadastrado", C(ucCupomFiscalInformarVendedor)),
    Sinalizador("Cupom Fiscal - Alertar quando o saldo em estoque for negativo", C(ucCupomFiscalAvisarSaldoNegativo)),
    Sinalizador("Cupom Fiscal - Solicitar CPF/CNPJ quando não for informado um cliente cadastrado",
                C(ucCupomFiscalSolicitarCpfCnpj)),
    Sinalizador("Cupom Fiscal - ConversaoRealizada", Bytes(238, 238)),
    Sinalizador("Cupom Fiscal - Habilitar campo de desconto unitário", C(ucCupomFiscalHabilitarDescontoUnitario)),
    Sinalizador("Cupom Fiscal - Efetuar venda do item ao informar campo \"Código\"",
                C(ucCupomFiscalVenderAoInformarProdServ)),
    Sinalizador("Geral - Sugerir desconto como porcentagem", C(ucSugerirDescontoPorcentagem)),
    Sinalizador("Balança - Utiliza Balança Retaguarda", C(ucUtilizaBalanca)),
    Digitos("Balança - Identificador", C(szIdentificadorCodigoBarras)),
    Sinalizador("Tipo Código Produto Código Barras", C(ucTipoCodProdCodigoBarras)),
    Sinalizador("Balança - Informação - Tipo", C(ucTipoInformacaoCodigoBarras)),
    Sinalizador("Cupom Fiscal - Exigir nome quando informado CPF/CNPJ", C(ucCupomFiscalExigirNomeCliente)),
    Sinalizador("Importação de Registros - Habilitar importação automática de registros",
                C(ucHabilitaAtualizacaoAutomaticaTalvo)),
    Sinalizador("Cupom Fiscal - Iniciar com cursor no campo quantidade", C(ucCupomFiscalHabilitarFocoQuantidade)),
    Sinalizador("Cupom Fiscal - Utilizar local/lote", C(ucCupomFiscalHabilitarUsoLocalEstoque)),
    Sinalizador("Pré-Venda - Utilizar local/lote", C(ucPreVendaHabilitarUsoLocalEstoque)),
    Sinalizador("Geral - Permitir Múltiplas Tabelas de Preço na emissão do Cupom Fiscal/Pré-Venda",
                C(ucPermiteMultiplasTabelasPreco)),
    Faixa("Cupom Fiscal - Foco Inicial Em Pagamentos", C(ucCampoInicializacaoTelaPagamentoCupom), 0, 3),
    Sinalizador("Cupom Fiscal - Confirmar Finalização do Pagamento", C(ucCupomFiscalConfirmarFinalizacaoPagto)),
    Sinalizador("Pré-Venda - Efetuar venda do item ao informar campo \"Código\"",
                C(ucPreVendaVenderAoInformarProdServ)),
    Sinalizador("Pré-Venda - Bloquear quando o estoque estiver insuficiente", C(ucPreVendaBloquearEstoqueInsuficiente)),
    Sinalizador("Cupom Fiscal - Bloquear quando o estoque estiver insuficiente",
                C(ucCupomFiscalBloquearEstoqueInsuficiente)),
    Data("Data Última Atualização Automática Talvo", C(ulDataUltimaAtualizacaoAutomaticaTalvo)),
    Hora("Hora Última Atualização Automática Talvo", C(ulHoraUltimaAtualizacaoAutomaticaTalvo)),
    Faixa("Importação de Registros - Tempo entre importações (min)", C(usMinutosEntreAtualizaAutomaticaTalvo), 0, 9999),
    Referencia(Tabela::Mensagem, C(ulPonteiroMensagemNotaPromissoria)),
};
#undef C
// Each setting that a branch may define for itself has its own rule in the branch table below,
// sometimes with a different range. A change to a rule here is therefore not picked up there and
// has to be weighed for both.
constexpr TabelaRegras kMestre = RegrasDe<REG_CF_MESTRE>(kRegrasMestre);

// ---- CFMESFIL.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MESTRE_FILIAL, campo)
// Some settings that are a plain flag in the master record have three values here:
// ucAdereHorarioVerao is a Sinalizador there and a Faixa from 0 to 2 here, so copying the master's
// rule would report a branch that holds 2. The PAF settings use the same 0 to 2, except the
// profile, where 9 is the last value accepted and a new profile 10 needs the bound raised. The
// Bloco rule takes position and quantity together, because only the pair tells which discount
// limit records belong to the branch.
constexpr Regra kRegrasMestreFilial[] = {
    ValorPositivo("Geral - Limite Desconto", C(vLimiteDesconto)),
    ValorPositivo("Cupom Fiscal - Limite para Sangria", C(vLimiteParaSangria)),
    Referencia(Tabela::Filial, C(ulPonteiroFilial)),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabPrecoProduto)),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabPrecoServico)),
    Referencia(Tabela::CondicaoPagto, C(ulPonteiroCondicaoPagto)),
    Referencia(Tabela::FormaPagto, C(ulPonteiroFormaPagto)),
    Referencia(Tabela::Mensagem, C(ulPonteiroMensagemRodape)),
    Data("Relatório Mapa Resumo - Data do Último Impresso", C(ulDataUltimoMapImpresso)),
    Faixa("Geral - Relatório Mapa Resumo - Nr. do Último Impresso", C(ulNumeroUltimoMapImpresso), 0, 999999999),
    Faixa("Cupom Fiscal - Tempo entre sincronizações (min)", C(usMinutosEntreSincronizacoes), 0, 9999),
    Faixa("Geral - Adere ao horário de verão", C(ucAdereHorarioVerao), 0, 2),
    Faixa("Permitir Venda Serviços", C(ucPermitirVendaServicos), 0, 2),
    Sinalizador("Geral - Tabela de Preço - Utiliza definição diferenciada na filial", C(ucUtilizaTabPrecoDiferenciada)),
    Sinalizador("Geral - Pagamento - Utiliza definição diferenciada na filial", C(ucUtilizaPagamentoDiferenciado)),
    Sinalizador("Geral - Descontos - Utiliza definição diferenciada na filial", C(ucUtilizaDescontoDiferenciado)),
    Faixa("Geral - Descontos - Tipo Limite Desconto", C(ucTipoLimiteDesconto), 0, 2),
    Sinalizador("Geral - Descontos - Impressoras fiscais permitem desconto nos itens de serviço",
                C(ucPermiteDescontoItemServico)),
    Sinalizador("Cupom Fiscal - Utiliza configuração diferenciada na filial", C(ucCupomFiscalParametrosDiferenciados)),
    Sinalizador("Cupom Fiscal - Solicitar confirmação na abertura de um novo cupom fiscal",
                C(ucCupomFiscalConfirmarAbertura)),
    Sinalizador("Cupom Fiscal - Sempre solicitar um cliente cadastrado", C(ucCupomFiscalInformarCliente)),
    Sinalizador("Cupom Fiscal - Sempre solicitar um vendedor cadastrado", C(ucCupomFiscalInformarVendedor)),
    Sinalizador("Cupom Fiscal - Alertar quando o saldo em estoque for negativo", C(ucCupomFiscalAvisarSaldoNegativo)),
    Sinalizador("Cupom Fiscal - Solicitar CPF/CNPJ quando não for informado um cliente cadastrado",
                C(ucCupomFiscalSolicitarCpfCnpj)),
    Sinalizador("Cupom Fiscal - Habilitar campo de desconto unitário", C(ucCupomFiscalHabilitarDescontoUnitario)),
    Sinalizador("Cupom Fiscal - Efetuar venda do item ao informar campo \"Código\"",
                C(ucCupomFiscalVenderAoInformarProdServ)),
    Sinalizador("Cupom Fiscal - Exigir nome quando informado CPF/CNPJ", C(ucCupomFiscalExigirNomeCliente)),
    Sinalizador("Cupom Fiscal - Iniciar com cursor no campo quantidade", C(ucCupomFiscalHabilitarFocoQuantidade)),
    Sinalizador("Cupom Fiscal - Utilizar local/lote", C(ucCupomFiscalHabilitarUsoLocalEstoque)),
    Sinalizador("Cupom Fiscal - Atualização Automática da Base Local - Habilitar atualização automática",
                C(ucCupomFiscalHabilitarAtualizacaoDados)),
    Sinalizador("Cupom Fiscal - Confirmar Finalização do Pagamento", C(ucCupomFiscalConfirmarFinalizacaoPagto)),
    Sinalizador("Cupom Fiscal - Bloquear quando o estoque estiver insuficiente",
                C(ucCupomFiscalBloquearEstoqueInsuficiente)),
    Reservado(C(cReservado1)),
    ValorPositivo("Valor Limite Troco Cartão", C(vLimiteTrocoCartao)),
    Bloco<&M::ArquivoLimitesDesconto>("Limite Desconto", C(ulPosicaoLimiteDesconto), C(usQtdLimiteDesconto)),
    Faixa("Cupom Fiscal - Atualização Automática da Base Local - Tempo entre atualizações (min)",
          C(usCupomFiscalMinutosAtualizacaoDados), 0, 9999),
    Data("Data de Início de Operação do ECF", C(ulDataInicioOperacaoECF)),
    TextoObrigatorio("UF Filial", C(szUFFilial)),
    Faixa("Configuração PAF - Tipo Funcionamento Rede", C(ucConfiguracaoPAF_TipoFuncionamentoRede), 0, 2),
    Faixa("Configuração PAF - Equipamento Emissor DAV", C(ucConfiguracaoPAF_EquipamentoEmissorDAV), 0, 2),
    Faixa("Configuração PAF - Emite PV", C(ucConfiguracaoPAF_EmitePV), 0, 2),
    Faixa("Configuração PAF - Emite DAV", C(ucConfiguracaoPAF_EmiteDAV), 0, 2),
    Faixa("Configuração PAF - Registro Conta Cliente", C(ucConfiguracaoPAF_RegistroContaCliente), 0, 2),
    Faixa("Configuração PAF - Minas Legal", C(ucConfiguracaoPAF_MinasLegal), 0, 2),
    Faixa("Configuração PAF - Cupom Mania", C(ucConfiguracaoPAF_CupomMania), 0, 2),
    Faixa("Configuração PAF - Nota Legal", C(ucConfiguracaoPAF_NotaLegal), 0, 2),
    Faixa("Configuração PAF - Paraíba Legal", C(ucConfiguracaoPAF_ParaibaLegal), 0, 2),
    Faixa("Configuração PAF - Imprime CPF/CNPJ Adquirente", C(ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente), 0, 2),
    Faixa("Configuração PAF - Troco Cartão", C(ucConfiguracaoPAF_TrocoCartao), 0, 2),
    Faixa("Configuração PAF - Consulta Preço Totalização", C(ucConfiguracaoPAF_ConsultaPrecoTotalizacao), 0, 2),
    Faixa("Configuração PAF - Consulta Preço PV", C(ucConfiguracaoPAF_ConsultaPrecoPV), 0, 2),
    Faixa("Configuração PAF - Consulta Preço DAV", C(ucConfiguracaoPAF_ConsultaPrecoDAV), 0, 2),
    Faixa("Configuração PAF - Recompor GT", C(ucConfiguracaoPAF_RecomporGT), 0, 2),
    Faixa("Configuração PAF - Encerrantes", C(ucConfiguracaoPAF_Encerrantes), 0, 2),
    Faixa("Configuração PAF - Postos Combustíveis", C(ucConfiguracaoPAF_PostosCombustiveis), 0, 2),
    Faixa("Configuração PAF - Bares Restaurantes", C(ucConfiguracaoPAF_BaresRestaurantes), 0, 2),
    Faixa("Configuração PAF - Farmácia Manipulação", C(ucConfiguracaoPAF_FarmaciaManipulacao), 0, 2),
    Faixa("Configuração PAF - Emite DAVOS", C(ucConfiguracaoPAF_EmiteDAVOS), 0, 2),
    Faixa("Configuração PAF - Emite Conta Cliente", C(ucConfiguracaoPAF_EmiteContaCliente), 0, 2),
    Faixa("Configuração PAF - Transporte Passageiros", C(ucConfiguracaoPAF_TransportePassageiros), 0, 2),
    Faixa("Configuração PAF - Posto Pedágio", C(ucConfiguracaoPAF_PostoPedagio), 0, 2),
    Faixa("Configuração PAF - Estacionamento Motéis", C(ucConfiguracaoPAF_EstacionamentoMoteis), 0, 2),
    Faixa("Configuração PAF - Prest Serv Cinemas Espetáculos", C(ucConfiguracaoPAF_PrestServCinemasEspetaculos), 0, 2),
    // The profiles of the states that came later (RJ, RN, TO, DF, MS, SC) are 5 to 9.
    Faixa("Configuração PAF - Perfil", C(ucConfiguracaoPAF_Perfil), 0, 9),
    Faixa("Configuração PAF - Nota Manual Tela Diversa", C(ucConfiguracaoPAF_NotaManualTelaDiversa), 0, 2),
    Faixa("Configuração PAF - Nota Manual Tela Cupom", C(ucConfiguracaoPAF_NotaManualTelaCupom), 0, 2),
    Faixa("Configuração PAF - Imprimir Cod Barras PV", C(ucConfiguracaoPAF_ImprimirCodBarrasPV), 0, 2),
    Sinalizador("Geral - Permitir Múltiplas Tabelas de Preço na emissão do Cupom Fiscal/Pré-Venda",
                C(ucPermiteMultiplasTabelasPreco)),
    Sinalizador("Geral - Permitir a troca da tabela de preços na emissão do Cupom Fiscal/Pré-Venda",
                C(ucPermiteTrocaTabPreco)),
    Reservado(C(cReservado3)),
    Selo(C(szMD5)),
};
#undef C
// The discount limit records that a branch points at are not described by this table: they have
// their own type and their own rules in kLimiteDesconto.
constexpr TabelaRegras kMestreFilial = RegrasDe<REG_CF_MESTRE_FILIAL>(kRegrasMestreFilial);

// ---- CFCTRECF.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CTRL_EMISSOR_ECF, campo)
// The log of operations is kept in one file per day, so a position alone does not identify a
// record. The reference to the last log record therefore also takes ulDataUltimoLogCOO, which
// tells the day, and the rule before it requires that same date to be present. If the date were
// dropped from the reference, the position could not be tied to a day's file.
constexpr Regra kRegrasControleECF[] = {
    DataObrigatoria("Data do último registro", C(ulDataUltimoLogCOO)),
    Referencia(Tabela::LogCOO, C(ulPosicaoUltimoLogCOO), true, C(ulDataUltimoLogCOO)),
    TextoObrigatorio("Número Serial", C(szNumeroSerial)),
    Reservado(C(cReservado)),
    Selo(C(szMD5)),
};
#undef C
// The serial number is required here and in the log record that this one refers to, yet each table
// only asks that the text be present; neither of these rules compares the two.
constexpr TabelaRegras kControleECF = RegrasDe<REG_CF_CTRL_EMISSOR_ECF>(kRegrasControleECF);

// ---- CFATALHO.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_ATALHO, campo)
// The accepted keys are a union of sets: 0, the digits (48 to 57), the capital letters (65 to 90),
// 96 to 105 and 112 to 123. The gaps matter: 95 and 106 to 111 are reported. The 0 must stay in
// the set so that a shortcut with no key passes. Key and modifier are given the level Aviso, so a
// bad value is a warning. Screen and command are left to VerificaAtalho, because whether a command
// is valid depends on lists and not on a fixed range.
constexpr Regra kRegrasAtalho[] = {
    CodigoDe<&M::VerificaAtalho>(),  // the screen and its command, from the lists of the system
    Conjunto("Tecla", C(ucTecla), Lista({0}) | Entre('0', '9') | Entre('A', 'Z') | Entre(96, 105) | Entre(112, 123),
             Nivel::Aviso, T::TeclaInvalida),
    Faixa("Modificador", C(ucModificador), 0, 7, Nivel::Aviso),
    Sinalizador("Excluído", C(ucSemTecla)),
    Sinalizador("Mostrar Atalho nos Botões", C(ucMostraAtalho)),
    Reservado(C(cReservado)),
};
#undef C
// A new key is accepted by adding its code to the union with another Entre or Lista; the ranges
// already there need not be widened, which would also let in the codes of the gaps.
constexpr TabelaRegras kAtalho = RegrasDe<REG_CF_ATALHO>(kRegrasAtalho);

// ---- CFLIMDES.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_LIMITE_DESCONTO, campo)
// These records are the targets of the Bloco rule in the branch table, and the type of limit
// accepts the same 0 to 2 as the branch's own ucTipoLimiteDesconto. FaixaComTexto is given a ready
// message instead of a field label, so the wording for a bad type is changed in TextoVerificacao
// and not here.
constexpr Regra kRegrasLimiteDesconto[] = {
    Referencia(Tabela::Usuario, C(ulPonteiroUsuario), true),
    FaixaComTexto(T::TipoValorPercentualInvalido, C(ucTipoLimiteDesconto), 0, 2),
    Reservado(C(cReservado)),
};
#undef C
// This table is used for the whole file through the last row of kArquivosMestre, so it must hold
// for each record in the file and not just for those of one branch.
constexpr TabelaRegras kLimiteDesconto = RegrasDe<REG_CF_LIMITE_DESCONTO>(kRegrasLimiteDesconto);

// ---- CFCOOyyyymmdd.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_LOG_COO, campo)
// The operation counter is limited only from below: with UINT32_MAX as the upper end, 0 is the one
// value of a 32-bit field that fails. The type of operation is a set from 1 to 36 with the level
// Aviso, so a record with 37 gives a warning, and a new type needs the end of the set moved. Date
// and time of registration are both mandatory, unlike the import times of the master record, which
// may never have been filled in.
constexpr Regra kRegrasLogCOO[] = {
    ValorPositivo("Grande Total", C(vGrandeTotal)),
    ValorPositivo("Venda Bruta Atual", C(vVendaBrutaAtual)),
    ValorPositivo("Venda Bruta Última Redução Z", C(vVendaBrutaUltimaRedZ)),
    Faixa("Contador de Ordem de Operação", C(ulNumeroCOO), 1, UINT32_MAX),
    DataObrigatoria("Data Movimentação", C(ulDataMovimentacao)),
    DataObrigatoria("Data Registro", C(ulDataRegistro)),
    HoraObrigatoria("Hora Registro", C(ulHoraRegistro)),
    Referencia(Tabela::ECF, C(ulPonteiroECF), true),
    Conjunto("Tipo Operação", C(usTipoOperacao), Entre(1, 36), Nivel::Aviso),
    TextoObrigatorio("Número Serial", C(szNumeroSerial)),
    Sinalizador("Integrado com a base de dados central", C(cIntegradoBaseCentral)),
    Sinalizador("Origem Base Central", C(cOrigemBaseCentral)),
    Reservado(C(cReservado)),
    Selo(C(szMD5)),
};
#undef C
// A log file exists for each day, so this table has no row in kArquivosMestre, whose rows each
// stand for one fixed file of the master buffer. Code that checks a day's log has to name this
// table directly.
constexpr TabelaRegras kLogCOO = RegrasDe<REG_CF_LOG_COO>(kRegrasLogCOO);

// ---- CFSINCRO.DAT. A table that a terminal never refreshed has a date and a time of zero.

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MONITORAMENTO_SINCRONIZACAO, campo)
// DataHora takes the date and the time in one rule with a label for each, so the two halves can be
// judged as a pair; separate Data and Hora rules would each see only one half. A new synchronised
// table needs its own pair here, with date and time fields of the same table. The last movement
// has no time field and so uses the plain Data rule.
constexpr Regra kRegrasSincronizacao[] = {
    Referencia(Tabela::ECF, C(ulPonteiroECF), true),
    DataHora("Data Atualização Clientes", C(ulDataAtualizacaoCliente), "Hora Atualização Clientes",
             C(ulHoraAtualizacaoCliente)),
    DataHora("Data Atualização Vendedores", C(ulDataAtualizacaoVendedor), "Hora Atualização Vendedores",
             C(ulHoraAtualizacaoVendedor)),
    DataHora("Data Atualização Formas de Pagamento", C(ulDataAtualizacaoFormaPagto),
             "Hora Atualização Formas de Pagamento", C(ulHoraAtualizacaoFormaPagto)),
    DataHora("Data Atualização Condições de Pagamento", C(ulDataAtualizacaoCondicaoPagto),
             "Hora Atualização Condições de Pagamento", C(ulHoraAtualizacaoCondicaoPagto)),
    DataHora("Data Atualização Tabela de Preços", C(ulDataAtualizacaoTabPrecos), "Hora Atualização Tabela de Preços",
             C(ulHoraAtualizacaoTabPrecos)),
    DataHora("Data Atualização Produtos/Serviços", C(ulDataAtualizacaoProdServ), "Hora Atualização Produtos/Serviços",
             C(ulHoraAtualizacaoProdServ)),
    DataHora("Data Atualização ECF", C(ulDataAtualizacaoECF), "Hora Atualização ECF", C(ulHoraAtualizacaoECF)),
    DataHora("Data Atualização Estoque", C(ulDataAtualizacaoEstoque), "Hora Atualização Estoque",
             C(ulHoraAtualizacaoEstoque)),
    DataHora("Data Atualização Controle", C(ulDataAtualizacaoControle), "Hora Atualização Controle",
             C(ulHoraAtualizacaoControle)),
    DataHora("Data Atualização Base Central", C(ulDataAtualizacaoBaseCentral), "Hora Atualização Base Central",
             C(ulHoraAtualizacaoBaseCentral)),
    Data("Data Último Movimento", C(ulDataUltimoMovimento)),
    Reservado(C(cReservado)),
};
#undef C
// The printer reference is the only rule of this record that ties it to a terminal; the rest only
// tell when each kind of data was last brought up to date.
constexpr TabelaRegras kSincronizacao = RegrasDe<REG_CF_MONITORAMENTO_SINCRONIZACAO>(kRegrasSincronizacao);

// ---- CFTROyyyymmdd.DAT and CFTOPyyyymmdd.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_TROCA_OPERADOR, campo)
// A change of operator names two users, the one who leaves and the one who takes over, and both
// references pass true, as does the one to the printer. The payments are not held in this record:
// ulPosicaoPagamentos and usQtdFormasPagto together point at a run of records in the payments
// file, and the Bloco rule needs both to judge that run. The totals use ValorPositivo rather than
// ValorMaiorQueZero, since a shift may well end with no cash supplied, withdrawn or given as
// change.
constexpr Regra kRegrasTrocaOperador[] = {
    ValorPositivo("Grande Total", C(vGrandeTotal)),
    ValorPositivo("Venda Bruta Atual", C(vVendaBrutaAtual)),
    ValorPositivo("Venda Líquida Atual", C(vVendaLiquidaAtual)),
    ValorPositivo("Suprimento", C(vSuprimento)),
    ValorPositivo("Sangria", C(vSangria)),
    ValorPositivo("Troco", C(vTroco)),
    Faixa("Contador de Ordem de Operação", C(ulNumeroCOO), 1, UINT32_MAX),
    Referencia(Tabela::ECF, C(ulPonteiroECF), true),
    Referencia(Tabela::Usuario, C(ulPonteiroUsuarioAnterior), true),
    Referencia(Tabela::Usuario, C(ulPonteiroUsuarioAtual), true),
    DataObrigatoria("Data da Troca", C(ulDataTroca)),
    HoraObrigatoria("Hora da Troca", C(ulHoraTroca)),
    Bloco<&M::ArquivoPagamentosTrocaOperador>("Troca Operador Pagamento", C(ulPosicaoPagamentos), C(usQtdFormasPagto)),
    Sinalizador("Integrado com a base de dados central", C(cIntegradoBaseCentral)),
    Reservado(C(cReservado)),
};
#undef C
// The amounts in this table are the totals at the moment of the change; the amount for each form
// of payment is checked by the table that follows.
constexpr TabelaRegras kTrocaOperador = RegrasDe<REG_CF_TROCA_OPERADOR>(kRegrasTrocaOperador);

// C now names fields of the payment record, so the list below cannot use the totals or the users
// of the change of operator that owns the payments.
#define C(campo) CF_CAMPO_GRAVADO(REG_CF_TROCA_OPERADOR_PAGTO, campo)
constexpr Regra kRegrasTrocaOperadorPagto[] = {
    ValorMaiorQueZero("Valor", C(vValor)),
    Referencia(Tabela::FormaPagto, C(ulPonteiroFormaPagto), true),
    Reservado(C(cReservado)),
};
#undef C
// The payment record has no field rule leading back to its change of operator. The link runs one
// way, from the position and quantity held by the owner.
constexpr TabelaRegras kTrocaOperadorPagto = RegrasDe<REG_CF_TROCA_OPERADOR_PAGTO>(kRegrasTrocaOperadorPagto);

// ---- CFEXPCAB.DAT, CFEXPCMP.DAT and CFEXPCTG.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_EXPORTACAO, campo)
// An export owns two separate runs of records, its fields and its categories, each given by its
// own position and quantity; mixing up the pairs would still compile, so keep each position beside
// its own quantity. The separator must be one of seven values, where 0 stands in the list beside
// the space and the five signs. A tab, for example, is outside the set and gives a warning.
constexpr Regra kRegrasExportacao[] = {
    Bloco<&M::ArquivoCamposExportacao>("Exportação Campo", C(ulPosicaoCampos), C(ulQtdCampos)),
    Bloco<&M::ArquivoCategoriasExportacao>("Exportação Categoria", C(ulPosicaoCategorias), C(ulQtdCategoria)),
    Sinalizador("Excluído", C(ucExcluido)),
    Conjunto("Separador", C(cSeparador), Lista({0, ' ', ',', '-', ':', ';', '|'}), Nivel::Aviso),
    TextoObrigatorio("Código", C(szCodigo)),
    TextoObrigatorio("Nome", C(szNome)),
    Sinalizador("Tipo Exportação", C(ucTipoExportacao)),
    Sinalizador("Considerar Cancelados", C(ucCancelados)),
    Reservado(C(cReservado)),
};
#undef C
// Both child records, fields and categories, have their own tables below, so a rule about a single
// column or category belongs there and not in this one.
constexpr TabelaRegras kExportacao = RegrasDe<REG_CF_EXPORTACAO>(kRegrasExportacao);

// "Campo" names a field of the export's source, and 0 is one of them. Formats 4 and 5 are the time formats.
#define C(campo) CF_CAMPO_GRAVADO(REG_CF_EXPORTACAO_CAMPO, campo)
// The date separator has a smaller set than the separator of the export itself: 0, space, hyphen
// and slash. The slash is accepted only here, while comma, colon, semicolon and bar are accepted
// only there, so the two lists must not be merged. The format accepts 0 to 5, so a sixth format
// above 5 needs the bound raised. Size and decimals may both be 0.
constexpr Regra kRegrasExportacaoCampo[] = {
    Faixa("Tamanho", C(usTamanho), 0, 9999),
    Faixa("Decimais", C(usDecimais), 0, 9999),
    Sinalizador("Utiliza Vírgula", C(ucVirgula)),
    Faixa("Formato Data/Hora", C(ucFormatoDataHora), 0, 5),
    Conjunto("Separador Data/Hora", C(cSeparadorDataHora), Lista({0, ' ', '-', '/'}), Nivel::Aviso),
    Reservado(C(cReservado)),
};
#undef C
// The rules cover how a column is written, such as its size, decimals and date format. Which
// column it is has no rule in this table, so a zero there is not reported.
constexpr TabelaRegras kExportacaoCampo = RegrasDe<REG_CF_EXPORTACAO_CAMPO>(kRegrasExportacaoCampo);

// The category record is bound to C separately from the field record, although both belong to the
// same export, because the two have different layouts.
#define C(campo) CF_CAMPO_GRAVADO(REG_CF_EXPORTACAO_CATEGORIA, campo)
// The record exists only to attach a category to an export, so the reference passes true: without
// a category the record would say nothing.
constexpr Regra kRegrasExportacaoCategoria[] = {
    Referencia(Tabela::Categoria, C(ulPonteiroCategoria), true),
    Reservado(C(cReservado)),
};
#undef C
// This is the last of the record tables. The export tables, like those of the log, the
// synchronisation and the change of operator, are not among the six rows below; adding a table
// here does not by itself add its file to that list, whose size is fixed at 6 and has to change
// with a new row.
constexpr TabelaRegras kExportacaoCategoria = RegrasDe<REG_CF_EXPORTACAO_CATEGORIA>(kRegrasExportacaoCategoria);

// ---- The files of the master table

constexpr ArquivoMestre kArquivosMestre[6] = {
    {"versão", &Catalogo::Versao, [](const CCFArqBufferMestre& t) -> const CCFArqBase& { return t.versao; }, true,
     &kVersao},
    {"mestre", &Catalogo::Mestre, [](const CCFArqBufferMestre& t) -> const CCFArqBase& { return t.mestre; }, true,
     &kMestre},
    {"mestre filial", &Catalogo::MestreFilial,
     [](const CCFArqBufferMestre& t) -> const CCFArqBase& { return t.filiais; }, false, &kMestreFilial},
    {"controle ECF", &Catalogo::ControleECF,
     [](const CCFArqBufferMestre& t) -> const CCFArqBase& { return t.controlesECF; }, false, &kControleECF},
    {"de atalhos", &Catalogo::Atalho, [](const CCFArqBufferMestre& t) -> const CCFArqBase& { return t.atalhos; }, false,
     &kAtalho},
    {"limite de desconto", &Catalogo::LimiteDesconto,
     [](const CCFArqBufferMestre& t) -> const CCFArqBase& { return t.limitesDesconto; }, false, &kLimiteDesconto},
};

}  // namespace Verificacao
