/*
 * Converts registry records, as stored on disk, into the PS structures handed to callers, and user
 * permissions in both directions. The type of the record picks the overload. Overloads that take
 * posicao put it in the structure as the record's identifier, since a stored record does not hold
 * its own position; the others leave it to the caller to know where the record belongs. Nearly all
 * copy field by field, while permissions go in blocks through one table that both directions
 * share. No file is read here and no reference to another table is followed.
 */
#include "data/files/records/RegPsCadastros.h"

#include "base/text/CampoTexto.h"

namespace {

// A run of permissions that lie side by side in both records.
struct TrechoPermissoes {
    // Both offsets are in bytes from the start of their record, and quantidade is a length in
    // bytes, since it goes straight to memcpy. The permissions of a run must come in the same
    // order in both records, or one right would be taken for another.
    size_t noPs;
    size_t noReg;
    size_t quantidade;
};

// Takes the name of the first permission without its cPermissao_ prefix, so it serves only where
// both records give that field the same name. CF_TRECHO(ConsultarDAV, 6) covers
// cPermissao_ConsultarDAV and the five bytes after it.
#define CF_TRECHO(primeira, quantidade)                                           \
    TrechoPermissoes {                                                            \
        offsetof(_REG_CF_USUARIO_PERMISSAOPS, cPermissao_##primeira),             \
            offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_##primeira), quantidade \
    }

// Listed in the order of the PS structure, which CobreTodasAsPermissoes relies on; in the stored
// record the runs may lie anywhere. The lengths add up to 94 bytes. The second entry is written
// out by hand because its two permissions travel in ucReservado3, a name the stored record does
// not share. A permission added to the PS structure needs a longer run or a new entry here.
constexpr TrechoPermissoes kPermissoes[] = {
    CF_TRECHO(ManterPropriedadesGeral, 10),
    {offsetof(_REG_CF_USUARIO_PERMISSAOPS, ucReservado3),
     offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_HabilitarFilial), 2},
    CF_TRECHO(ConsultarPermissaoUsuario, 4),
    CF_TRECHO(VisualizarCustoMedio, 1),
    CF_TRECHO(ConsultarPreVenda, 5),
    CF_TRECHO(ConsultarDAV, 6),
    CF_TRECHO(ConsultarDAVOS, 6),
    CF_TRECHO(ConsultarMapaResumo, 4),
    CF_TRECHO(ConsultarCupomEmitido, 4),
    CF_TRECHO(EmitirCupomFiscal, 26),
    CF_TRECHO(ConsultarRVM, 2),
    CF_TRECHO(ManterExportacaoProdutos, 6),
    CF_TRECHO(EmitirRelatorioCuponsEmitidos, 5),
    CF_TRECHO(ArqEletronicoSpedFiscal, 4),
    CF_TRECHO(EmitirRelatorioTotalizadoresFormasPagto, 1),
    CF_TRECHO(EmitirRelatorioTotalVendas, 4),
    CF_TRECHO(ArqEletronicoFISCOReducaoZ, 2),
    CF_TRECHO(EmitirRelatorioPagamentosPorCupom, 2),
};

#undef CF_TRECHO

// Walks the table with proxima as the first PS byte not yet covered, starting just after the
// user's number. Being consteval, it runs only while compiling and costs nothing at run time.
consteval bool CobreTodasAsPermissoes() {
    size_t proxima = sizeof(_REG_CF_USUARIO_PERMISSAOPS::ulPonteiroUsuario);
    for (const TrechoPermissoes& trecho : kPermissoes) {
        // A gap, an overlap or an entry out of order all show up here. After the first run of 10
        // bytes, for example, ucReservado3 must begin exactly 10 bytes beyond
        // cPermissao_ManterPropriedadesGeral.
        if (trecho.noPs != proxima)
            return false;
        proxima += trecho.quantidade;
    }
    // The last run must end where the filler begins, otherwise permissions at the tail would be
    // left out of the copy.
    return proxima == offsetof(_REG_CF_USUARIO_PERMISSAOPS, cFiller);
}
// Ties the table to the layout: a change to the PS permissions that leaves the table behind stops
// the build instead of shifting rights.
static_assert(CobreTodasAsPermissoes());

}  // namespace

// As in the other overloads, ps must point to a structure, for it is written without a test.
// Clearing it first means that a member with no assignment below comes out as zero and nothing
// survives from an earlier use. Text goes through CopiaCampo because C++ arrays cannot be
// assigned.
void RegToPs(const REG_CF_EMPRESA& reg, _REG_CF_EMPRESAPS* ps) {
    *ps = {};
    ps->usVersaoTalvo = reg.usVersaoTalvo;
    CopiaCampo(ps->szRazaoSocial, reg.szRazaoSocial);
}

void RegToPs(const REG_CF_CONFIGURACOES& reg, _REG_CF_CONFIGURACOESPS* ps) {
    *ps = {};
    CopiaCampo(ps->szFonteVlrAproxTributos, reg.szFonteVlrAproxTributos);
    ps->ucBloquearFaturamentoCreditoDisponivel = reg.ucBloquearFaturamentoCreditoDisponivel;
    ps->ucBloquearFaturamentoValorEmAtraso = reg.ucBloquearFaturamentoValorEmAtraso;
    ps->ucBloquearFaturamentoDiasEmAtraso = reg.ucBloquearFaturamentoDiasEmAtraso;
    ps->ucUsarCodGradesDocumentosFiscais = reg.ucUsarCodGradesDocumentosFiscais;
    ps->ulDataInicioCodGradesDocumentosFiscais = reg.ulDataInicioCodGradesDocumentosFiscais;
}

// The caller passes the position the record was read from, and it becomes ulPonteiroFilial, the
// number other records use to refer to the branch. ulPonteiroTalvoFilial is the ERP's own number
// for it, and the two must not be mixed.
void RegToPs(uint32_t posicao, const REG_CF_FILIAL& reg, _REG_CF_FILIALPS* ps) {
    *ps = {};
    ps->ulPonteiroFilial = posicao;
    ps->ulPonteiroTalvoFilial = reg.ulPonteiroTalvoFilial;
    ps->ulPonteiroTalvoMunicipio = reg.ulPonteiroTalvoMunicipio;
    ps->ulCodigoMunicipioIBGE = reg.ulCodigoMunicipioIBGE;
    ps->ulPonteiroTalvoClienteIntegracao = reg.ulPonteiroTalvoClienteIntegracao;
    ps->ulPonteiroClienteIntegracao = reg.ulPonteiroClienteIntegracao;
    ps->usPonteiroTalvoCFOPProduto = reg.usPonteiroTalvoCFOPProduto;
    ps->usPonteiroTalvoCFOPMercadoria = reg.usPonteiroTalvoCFOPMercadoria;
    ps->usPonteiroTalvoCFOPSubstTributaria = reg.usPonteiroTalvoCFOPSubstTributaria;
    ps->usPonteiroTalvoCFOPServico = reg.usPonteiroTalvoCFOPServico;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szRazaoSocial, reg.szRazaoSocial);
    CopiaCampo(ps->szIdentificacao, reg.szIdentificacao);
    CopiaCampo(ps->szNomeFantasia, reg.szNomeFantasia);
    CopiaCampo(ps->szCnpjCpf, reg.szCnpjCpf);
    CopiaCampo(ps->szInscricaoEstadual, reg.szInscricaoEstadual);
    CopiaCampo(ps->szInscricaoMunicipal, reg.szInscricaoMunicipal);
    CopiaCampo(ps->szEndereco, reg.szEndereco);
    CopiaCampo(ps->szNumero, reg.szNumero);
    CopiaCampo(ps->szBairro, reg.szBairro);
    CopiaCampo(ps->szComplementoEndereco, reg.szComplementoEndereco);
    CopiaCampo(ps->szCidade, reg.szCidade);
    CopiaCampo(ps->szEstado, reg.szEstado);
    CopiaCampo(ps->szCEP, reg.szCEP);
    CopiaCampo(ps->szDDD, reg.szDDD);
    CopiaCampo(ps->szTelefone, reg.szTelefone);
    CopiaCampo(ps->szFax, reg.szFax);
    CopiaCampo(ps->szTitular, reg.szTitular);
    CopiaCampo(ps->szEmail, reg.szEmail);
    CopiaCampo(ps->szCodigoCFOPProduto, reg.szCodigoCFOPProduto);
    CopiaCampo(ps->szCodigoCFOPMercadoria, reg.szCodigoCFOPMercadoria);
    CopiaCampo(ps->szCodigoCFOPSubstTributaria, reg.szCodigoCFOPSubstTributaria);
    CopiaCampo(ps->szCodigoCFOPServico, reg.szCodigoCFOPServico);
    ps->cTipoPessoa = reg.cTipoPessoa;
    ps->cContribuinteIPI = reg.cContribuinteIPI;
    ps->cOptanteSimples = reg.cOptanteSimples;
    ps->cUtilizaNFeZQ = reg.cUtilizaNFeZQ;
    ps->cIncProgConcessaoCreditosLei415908 = reg.cIncProgConcessaoCreditosLei415908;
    ps->cExerceComercioAtacadistaVarejista = reg.cExerceComercioAtacadistaVarejista;
}

// The branches and permissions of the user are not gathered here; they have records and overloads
// of their own.
void RegToPs(uint32_t posicao, const REG_CF_USUARIO& reg, _REG_CF_USUARIOPS* ps) {
    *ps = {};
    ps->ulPonteiroUsuario = posicao;
    ps->ulPonteiroTalvoUsuario = reg.ulPonteiroTalvoUsuario;
    ps->ulPonteiroTalvoVendedor = reg.ulPonteiroTalvoVendedor;
    ps->ulPonteiroVendedor = reg.ulPonteiroVendedor;
    CopiaCampo(ps->szApelido, reg.szApelido);
    CopiaCampo(ps->szNome, reg.szNome);
    ps->cTestarEnter = reg.cTestarEnter;
    ps->cUsuarioSupervisor = reg.cUsuarioSupervisor;
    // The password is the one text not copied straight from its field: LeSenha gets it from the
    // whole record and GravaCampo stores the result.
    GravaCampo(ps->szSenha, LeSenha(reg));
}

// Only the branch goes across, under both its numbers. Whoever builds a user's list has to
// remember which user it is for.
void RegToPs(const REG_CF_USUARIO_FILIAL& reg, _REG_CF_USUARIO_FILIALPS* ps) {
    *ps = {};
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->usPonteiroTalvoFilial = reg.usPonteiroTalvoFilial;
}

// Fills a structure from the stored permissions. The initialiser sets the user and zeroes the
// rest, so the filler, which no run covers, is zero.
void RegToPs(const REG_CF_USUARIO_PERMISSAO& reg, _REG_CF_USUARIO_PERMISSAOPS* ps) {
    *ps = {.ulPonteiroUsuario = reg.ulPonteiroUsuario};
    // Offsets count bytes, hence the casts to char* before adding them. The two bytes from
    // cPermissao_HabilitarFilial on land in ucReservado3.
    for (const auto& [noPs, noReg, quantidade] : kPermissoes)
        std::memcpy(reinterpret_cast<char*>(ps) + noPs, reinterpret_cast<const char*>(&reg) + noReg, quantidade);
}

// The reverse of RegToPs, with the same table read the other way, so the 94 permission bytes
// survive a round trip. The user comes from ponteiroUsuario, and the number inside ps is ignored.
// Whatever the runs do not cover in the record is zeroed, not kept from its former content.
void PsToReg(uint32_t ponteiroUsuario, const _REG_CF_USUARIO_PERMISSAOPS& ps, REG_CF_USUARIO_PERMISSAO* reg) {
    *reg = {.ulPonteiroUsuario = ponteiroUsuario};
    for (const auto& [noPs, noReg, quantidade] : kPermissoes)
        std::memcpy(reinterpret_cast<char*>(reg) + noReg, reinterpret_cast<const char*>(&ps) + noPs, quantidade);
}

void RegToPs(uint32_t posicao, const REG_CF_VENDEDOR& reg, _REG_CF_VENDEDORPS* ps) {
    *ps = {};
    ps->ulPonteiroVendedor = posicao;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroTalvoVendedor = reg.ulPonteiroTalvoVendedor;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szNome, reg.szNome);
}

// References to price tables, payment form and condition pass as stored, without a check that they
// still exist.
void RegToPs(uint32_t posicao, const REG_CF_CLIENTE& reg, _REG_CF_CLIENTEPS* ps) {
    *ps = {};
    ps->ulPonteiroCliente = posicao;
    ps->vDescontoSugerido = reg.vDescontoSugerido;
    ps->ulPonteiroTalvoCliente = reg.ulPonteiroTalvoCliente;
    ps->ulPonteiroTabPrecoProduto = reg.ulPonteiroTabPrecoProduto;
    ps->ulPonteiroTabPrecoServico = reg.ulPonteiroTabPrecoServico;
    ps->ulNumero = reg.ulNumero;
    ps->ulCodigoMunicipioIBGE = reg.ulCodigoMunicipioIBGE;
    ps->ulPonteiroFormaPagamento = reg.ulPonteiroFormaPagamento;
    ps->ulPonteiroCondicaoPagamento = reg.ulPonteiroCondicaoPagamento;
    CopiaCampo(ps->szCnpjCpf, reg.szCnpjCpf);
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szNome, reg.szNome);
    CopiaCampo(ps->szEndereco, reg.szEndereco);
    CopiaCampo(ps->szBairro, reg.szBairro);
    CopiaCampo(ps->szComplemento, reg.szComplemento);
    CopiaCampo(ps->szNomeCidade, reg.szNomeCidade);
    CopiaCampo(ps->szSiglaEstado, reg.szSiglaEstado);
    CopiaCampo(ps->szInscricaoEstadual, reg.szInscricaoEstadual);
    CopiaCampo(ps->szInscricaoSuframa, reg.szInscricaoSuframa);
    CopiaCampo(ps->szCEP, reg.szCEP);
    CopiaCampo(ps->szInscricaoMunicipal, reg.szInscricaoMunicipal);
    CopiaCampo(ps->szCEI, reg.szCEI);
    CopiaCampo(ps->szInscricaoEstadualSub, reg.szInscricaoEstadualSub);
    CopiaCampo(ps->szFone1, reg.szFone1);
    CopiaCampo(ps->szFax, reg.szFax);
    CopiaCampo(ps->szEmail, reg.szEmail);
    ps->cVendaBloqueada = reg.cVendaBloqueada;
    ps->cTipoPessoa = reg.cTipoPessoa;
    ps->cBrasil = reg.cBrasil;
    ps->cSemNumero = reg.cSemNumero;
    ps->cTipoDescontoSugerido = reg.cTipoDescontoSugerido;
}

// The ucExcluido mark is not carried over, so a caller that must leave out excluded forms has to
// test the record before converting it.
void RegToPs(uint32_t posicao, const REG_CF_FORMA_PAGAMENTO& reg, _REG_CF_FORMA_PAGAMENTOPS* ps) {
    *ps = {};
    ps->ulPonteiroFormaPagto = posicao;
    ps->ulPonteiroTalvoFormaPagto = reg.ulPonteiroTalvoFormaPagto;
    ps->ulPonteiroTalvoAdminSacado = reg.ulPonteiroTalvoAdminSacado;
    ps->ulPonteiroAdminSacado = reg.ulPonteiroAdminSacado;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szDescricao, reg.szDescricao);
    CopiaCampo(ps->szTotalizadorTEF, reg.szTotalizadorTEF);
    ps->cEmitirCNFVinculado = reg.cEmitirCNFVinculado;
    ps->cTipoPagamento = reg.cTipoPagamento;
    ps->cTipoTEF = reg.cTipoTEF;
    ps->cTipoConsultaCheque = reg.cTipoConsultaCheque;
    ps->cTipoContaAdminSacado = reg.cTipoContaAdminSacado;
}

// Neither ucExcluido nor the position and number of the instalments is copied. The caller reads
// them from the record, then converts the instalments one at a time with the next overload.
void RegToPs(uint32_t posicao, const REG_CF_CONDICAO_PAGAMENTO& reg, _REG_CF_CONDICAO_PAGAMENTOPS* ps) {
    *ps = {};
    ps->ulPonteiroCondicaoPagto = posicao;
    ps->vPercentualDescAcresc = reg.vPercentualDescAcresc;
    ps->ulPonteiroTalvoCondicaoPagto = reg.ulPonteiroTalvoCondicaoPagto;
    ps->ulDataValidade = reg.ulDataValidade;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szNome, reg.szNome);
    ps->cTipoVistaPrazo = reg.cTipoVistaPrazo;
    ps->cTipoDescAcresc = reg.cTipoDescAcresc;
    ps->cAbaterEntrada = reg.cAbaterEntrada;
    ps->cTipoAcrescimo = reg.cTipoAcrescimo;
    ps->cTipoJuros = reg.cTipoJuros;
    ps->cTipoAmortizacao = reg.cTipoAmortizacao;
    ps->cPossuiEntrada = reg.cPossuiEntrada;
}

// Holds no instalment number or condition, so the order in which the caller converts them is what
// tells them apart.
void RegToPs(const REG_CF_CONDICAO_PAGAMENTO_PARCELAS& reg, _REG_CF_CONDICAO_PAGAMENTO_PARCELASPS* ps) {
    *ps = {};
    ps->vPercentualParcela = reg.vPercentualParcela;
    ps->ulQtdDias = reg.ulQtdDias;
}

// The printer's tax rates are not included; each is converted by the overload below.
void RegToPs(uint32_t posicao, const REG_CF_EMISSOR_ECF& reg, _REG_CF_EMISSOR_ECFPS* ps) {
    *ps = {};
    ps->ulPonteiroECF = posicao;
    ps->ulPonteiroTalvoECF = reg.ulPonteiroTalvoECF;
    ps->ulPonteiroTalvoFilial = reg.ulPonteiroTalvoFilial;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroTalvoCFOPComercialForaEstado = reg.ulPonteiroTalvoCFOPComercialForaEstado;
    ps->ulPonteiroTalvoCFOPComercialNoEstado = reg.ulPonteiroTalvoCFOPComercialNoEstado;
    ps->ulDataSB = reg.ulDataSB;
    ps->ulHoraSB = reg.ulHoraSB;
    ps->ulCNIEE = reg.ulCNIEE;
    ps->usNroCaixa = reg.usNroCaixa;
    ps->ucMFAdicional = reg.ucMFAdicional;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szMarca, reg.szMarca);
    CopiaCampo(ps->szModelo, reg.szModelo);
    CopiaCampo(ps->szNumeroSerial, reg.szNumeroSerial);
    CopiaCampo(ps->szVersaoSB, reg.szVersaoSB);
    CopiaCampo(ps->szTipo, reg.szTipo);
    ps->cImpressoraTermica = reg.cImpressoraTermica;
    ps->cNrSerieCriptografado = reg.cNrSerieCriptografado;
    ps->cBuscaInfTrocaOperador = reg.cBuscaInfTrocaOperador;
    ps->cAbreGaveta = reg.cAbreGaveta;
    ps->cAtuMovReplicado = reg.cAtuMovReplicado;
    ps->cFlagsTEF = reg.cFlagsTEF;
}

// Takes no position, so a rate is known by its code and kind, and the caller must keep it with its
// printer.
void RegToPs(const REG_CF_EMISSOR_ECF_ALIQUOTA& reg, _REG_CF_EMISSOR_ECF_ALIQUOTAPS* ps) {
    *ps = {};
    ps->vAliquota = reg.vAliquota;
    CopiaCampo(ps->szCodigoAliquota, reg.szCodigoAliquota);
    ps->cTipoAliquota = reg.cTipoAliquota;
}

void RegToPs(uint32_t posicao, const REG_CF_MENSAGEM& reg, _REG_CF_MENSAGEMPS* ps) {
    *ps = {};
    ps->ulPonteiroMensagem = posicao;
    CopiaCampo(ps->szCodigoMensagem, reg.szCodigoMensagem);
    CopiaCampo(ps->szTextoMensagem, reg.szTextoMensagem);
}

// Brand and model are given as references, each under the ERP's number and the local one; their
// records are converted by the overload below.
void RegToPs(uint32_t posicao, const REG_CF_EQUIPAMENTO& reg, _REG_CF_EQUIPAMENTOPS* ps) {
    *ps = {};
    ps->ulPonteiroEquipamento = posicao;
    ps->ulPonteiroTalvoEquipamento = reg.ulPonteiroTalvoEquipamento;
    ps->ulPonteiroTalvoMarca = reg.ulPonteiroTalvoMarca;
    ps->ulPonteiroTalvoModelo = reg.ulPonteiroTalvoModelo;
    ps->ulPonteiroMarca = reg.ulPonteiroMarca;
    ps->ulPonteiroModelo = reg.ulPonteiroModelo;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
}

// Brands and models share this record type, and ucTipo tells which of the two it is.
void RegToPs(uint32_t posicao, const REG_CF_MARCA_MODELO& reg, _REG_CF_MARCA_MODELOPS* ps) {
    *ps = {};
    ps->ulPonteiroMarcaModelo = posicao;
    ps->ulPonteiroTalvoMarcaModelo = reg.ulPonteiroTalvoMarcaModelo;
    ps->ucTipo = reg.ucTipo;
}
