#pragma once

// The tables: which files open together. The main file comes first; the others hold what its records point to.

#include "data/files/CFArqBuffer.h"
#include "data/files/Catalogo.h"

// Opening it fails while the master or the version file is missing; AbreArquivo can create them.
struct CCFArqBufferMestre : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Mestre> mestre{this};
    Membro<Catalogo::MestreAuxiliar> auxiliar{this};
    Membro<Catalogo::Versao> versao{this};
    Membro<Catalogo::MestreFilial> filiais{this};
    Membro<Catalogo::ControleECF> controlesECF{this};
    Membro<Catalogo::Atalho> atalhos{this};
    Membro<Catalogo::LimiteDesconto> limitesDesconto{this};
};

struct CCFArqBufferSincronizacao : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Sincronizacao> sincronizacoes{this};
};

struct CCFArqBufferZafirela : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::ParametrosIntegracaoZafirela> parametros{this};
};

struct CCFArqBufferCtrlAtualizacao : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::CtrlAtualizacao> controles{this};
};

struct CCFArqBufferExportacao : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Exportacao> exportacoes{this};
    Membro<Catalogo::ExportacaoCampo> campos{this};
    Membro<Catalogo::ExportacaoCategoria> categorias{this};
};

struct CCFArqBufferEmpresa : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Empresa> empresa{this};
};

struct CCFArqBufferConfiguracoes : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Configuracoes> configuracoes{this};
};

struct CCFArqBufferFilial : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Filial> filiais{this};
};

struct CCFArqBufferUsuario : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Usuario> usuarios{this};
    Membro<Catalogo::UsuarioFilial> filiais{this};
    Membro<Catalogo::UsuarioPermissao> permissoes{this};
};

struct CCFArqBufferCliente : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Cliente> clientes{this};
};

struct CCFArqBufferVendedor : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Vendedor> vendedores{this};
};

struct CCFArqBufferFormaPagto : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::FormaPagto> formas{this};
};

struct CCFArqBufferCondicaoPagto : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::CondicaoPagto> condicoes{this};
    Membro<Catalogo::CondicaoParcelas> parcelas{this};
};

struct CCFArqBufferMensagem : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Mensagem> mensagens{this};
};

struct CCFArqBufferTabPreco : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::TabelaPreco> tabelas{this};
    Membro<Catalogo::TabelaPrecoItem> itens{this};
};

struct CCFArqBufferUnidadeMedida : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::UnidadeMedida> unidades{this};
};

struct CCFArqBufferProdutoServico : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::ProdutoServico> produtos{this};
    Membro<Catalogo::ProdutoServicoChave> chaves{this};
    Membro<Catalogo::ProdutoServicoCodigo> codigos{this};
    Membro<Catalogo::ProdutoServicoICMS> aliquotasICMS{this};
    Membro<Catalogo::ProdutoServicoISS> aliquotasISS{this};
    Membro<Catalogo::ProdutoServicoIPI> aliquotasIPI{this};
    Membro<Catalogo::ProdutoServicoPisCofins> aliquotasPisCofins{this};
    Membro<Catalogo::ProdutoServicoComposicao> composicoes{this};
    Membro<Catalogo::ProdutoServicoInfoFiscal> infosFiscais{this};
    Membro<Catalogo::ProdutoGrade> grades{this};
    Membro<Catalogo::ProdutoGradeItem> itensGrade{this};
    Membro<Catalogo::ProdutoServicoInfoExtra> infosExtras{this};
    Membro<Catalogo::ProdutoServicoClassificacao> classificacoes{this};
};

struct CCFArqBufferCategoria : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Categoria> categorias{this};
};

struct CCFArqBufferCtrlEstoque : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::CtrlEstoque> controles{this};
};

// One file per record of the stock control table: the period is that record's position.
struct CCFArqBufferSaldoEstoque : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::SaldoEstoque> saldos{this};
};

struct CCFArqBufferECF : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::EmissoraECF> emissores{this};
    Membro<Catalogo::EmissoraECFAliquota> aliquotas{this};
};

struct CCFArqBufferEquipamento : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::Equipamento> equipamentos{this};
    Membro<Catalogo::EquipamentoTextos> textos{this};
};

struct CCFArqBufferMarcaModelo : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::MarcaModelo> marcasModelos{this};
    Membro<Catalogo::MarcaModeloTextos> textos{this};
};

// By movement day.
struct CCFArqBufferCupom : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::CupomCupom> cupons{this};
    Membro<Catalogo::CupomItem> itens{this};
    Membro<Catalogo::CupomItemLote> lotes{this};
    Membro<Catalogo::CupomPagamento> pagamentos{this};
    Membro<Catalogo::CupomParcela> parcelas{this};
    Membro<Catalogo::CupomFormaPagto> formasPagto{this};
    Membro<Catalogo::CupomMovimentoCaixa> movimentosCaixa{this};
    Membro<Catalogo::CupomIndiceParcelaPagto> indicesParcela{this};
    Membro<Catalogo::CupomTEF> transacoesTEF{this};
    Membro<Catalogo::CupomCheque> cheques{this};
    Membro<Catalogo::CupomDadosCliente> dadosCliente{this};
    Membro<Catalogo::CupomNotaFiscal> notasFiscais{this};
    Membro<Catalogo::CupomEspelho> espelhos{this};
    Membro<Catalogo::CupomTexto> textos{this};
};

// Written with the coupons, under their lock.
struct CCFArqBufferIndiceCOO : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::IndiceCOO> entradas{this};
};

// By movement day.
struct CCFArqBufferCOO : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::ControleCOO> log{this};
};

// By movement day.
struct CCFArqBufferMapaResumo : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::MapaResumo> mapas{this};
    Membro<Catalogo::MapaResumoTotalizador> totalizadores{this};
    Membro<Catalogo::MapaResumoContador> contadores{this};
    Membro<Catalogo::MapaResumoImpressao> impressoes{this};
};

// By day.
struct CCFArqBufferTrocaOperador : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::TrocaOperador> trocas{this};
    Membro<Catalogo::TrocaOperadorPagto> pagamentos{this};
};

// By month.
struct CCFArqBufferPVDAV : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::PVDAV> documentos{this};
    Membro<Catalogo::PVDAVDadosCliente> dadosCliente{this};
    Membro<Catalogo::PVDAVItem> itens{this};
    Membro<Catalogo::PVDAVLoteItem> lotes{this};
    Membro<Catalogo::PVDAVParcela> parcelas{this};
    Membro<Catalogo::PVDAVRelacionamento> relacionamentos{this};
    Membro<Catalogo::PVDAVTextos> textos{this};
    Membro<Catalogo::PVDAVComposicao> composicoes{this};
    Membro<Catalogo::PVDAVInfoOS> infosOS{this};
    Membro<Catalogo::PVDAVLog> log{this};
};

struct CCFArqBufferPVDAVCtrl : CCFArqBufferFixo {
    using CCFArqBufferFixo::CCFArqBufferFixo;
    Membro<Catalogo::PVDAVCtrl> contadores{this};
};

// By month.
struct CCFArqBufferIntegracao : CCFArqBufferPeriodo {
    using CCFArqBufferPeriodo::CCFArqBufferPeriodo;
    Membro<Catalogo::Integracao> integracoes{this};
};
