/*
 * Turns a coupon into an XML tree and back through tables, one per record type, whose rows pair an
 * element name with a writing and a reading function. GravarCupomFiscal hands the root element to
 * GravaCampos, which walks the rows in order; a list row goes through GravaLista, which comes back
 * to GravaCampos for each entry that is a record. LerCupomFiscal clears the coupon and takes the
 * reverse path through LeCampos and LeLista. As one row serves both directions, a field added to a
 * table is written and read alike. The three public operations share no state but the path worked
 * out from the serial number.
 */
#include "xml/CFGeradorXMLCupomFiscal.h"

#include <algorithm>

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "platform/FileSystem.h"

namespace {

using Xml = CCFGeradorXML;

// Written by GravaLista and checked by LeLista, so both must go on using the same name.
constexpr const char* kAtributoPosicao = "Seq";

// One child of a data object's element: a value, or a list of entries.
template <class D>
struct CampoXml {
    // Written as the element's name and matched against it on reading, so a change here makes the
    // value in files already saved go unread, without an error.
    const char* nome;
    // A plain function pointer, which a lambda converts to only while it captures nothing; this is
    // what lets the tables be constexpr.
    void (*grava)(const D& dados, const char* nome, TiXmlElement* pai);
    // False stops the reading of the whole coupon. Rows made by CAMPO return true whatever the
    // text; a false starts in a list whose positions do not add up.
    bool (*le)(D& dados, const TiXmlElement* elemento);
};

// Has `campos`: the children of a D's element, in the order in which they are written.
template <class D>
struct Grupo;

// Campos is deduced as an array of known length, which is what lets the loop run over tables of
// different sizes with no count passed along.
template <class Campos, class D>
void GravaCampos(const Campos& campos, const D& dados, TiXmlElement* elemento) {
    for (const CampoXml<D>& campo : campos)
        campo.grava(dados, campo.nome, elemento);
}

// Children come in any order, and those of no known name are skipped.
template <class Campos, class D>
bool LeCampos(const Campos& campos, D& dados, const TiXmlElement* elemento) {
    // A child that is absent leaves its field as it was, so the caller must hand over a cleared or
    // new object. A value that appears twice keeps the later one. A list element that appears
    // twice goes on filling the same list, so its positions must carry on too: after two entries,
    // a second element starting at 0 fails, because 2 is expected.
    for (const TiXmlElement* filho : Xml::GetFilhos(elemento)) {
        const auto campo = std::ranges::find_if(campos, [&](const auto& c) { return Xml::TemNome(filho, c.nome); });
        if (campo != std::end(campos) && !campo->le(dados, filho))
            return false;
    }
    return true;
}

// T is the type that the property's getter returns, so the getter decides how the text is
// converted. The braces give a number a start of zero instead of an undefined value.
template <class T>
T ValorDe(const TiXmlElement* elemento) {
    T valor{};
    Xml::GetValorElemento(elemento, valor);
    return valor;
}

// An empty list leaves no element at all, and reading then finds nothing to add, which gives the
// empty list back. Otherwise the entries are numbered from 0 in list order: three items carry 0, 1
// and 2.
template <class E>
void GravaLista(const CCFArray<E>& lista, const char* nome, const char* nomeEntrada, TiXmlElement* pai) {
    if (lista.IsEmpty())
        return;
    TiXmlElement* elemento = Xml::AdicionarElemento(nome, pai);
    uint32_t posicao = 0;
    for (const E& item : lista) {
        TiXmlElement* entrada = nullptr;
        // Text has no table of its own, so it becomes the content of the entry; a record gets an
        // empty entry that its own table then fills. The choice has to be made at compile time,
        // since Grupo<std::string> is not defined and the other branch would not compile.
        if constexpr (std::is_same_v<E, std::string>) {
            entrada = Xml::AdicionarElementoEx(nomeEntrada, item, elemento);
        } else {
            entrada = Xml::AdicionarElemento(nomeEntrada, elemento);
            GravaCampos(Grupo<E>::campos, item, entrada);
        }
        Xml::AdicionarAtributo(kAtributoPosicao, posicao++, entrada);
    }
}

// A position is a decimal number and nothing else: any other text counts as 0.
int64_t Posicao(std::string_view texto) {
    // Nine digits reach 999999999 at most, which fits in 32 bits. Comparing with '0' and '9' also
    // holds for negative char values, for which isdigit is undefined. A sign, a space or a tenth
    // digit gives 0, a position that matches only while the list is still empty.
    const bool digitos =
        !texto.empty() && texto.size() <= 9 && std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
    return digitos ? InteiroInicial(texto) : 0;
}

// Each entry must carry the position that it is about to take.
template <class E>
bool LeLista(CCFArray<E>* lista, const char* nomeEntrada, const TiXmlElement* elemento) {
    // The expected position is the list's current size, so the list must start empty. Entries 0,
    // 1, 2 pass; 0, 2 fails at the second, where the size is 1, and so does a repeated or swapped
    // entry. This shows up an entry missing from the start or middle, but not one missing from the
    // end. Children of another name are skipped and take no position.
    for (const TiXmlElement* entrada : Xml::GetFilhos(elemento)) {
        if (!Xml::TemNome(entrada, nomeEntrada))
            continue;
        const std::optional<std::string> posicao = Xml::GetAtributo(entrada, kAtributoPosicao);
        if (!posicao || Posicao(*posicao) != lista->GetSize())
            return false;
        // Made anew for each entry, so that a child missing from one entry does not take over the
        // value of the entry before it.
        E item;
        if constexpr (std::is_same_v<E, std::string>)
            Xml::GetValorElemento(entrada, item);
        else if (!LeCampos(Grupo<E>::campos, item, entrada))
            return false;
        lista->Adiciona(std::move(item));
    }
    return true;
}

// clang-format off
#define CAMPO_COMO(nome, Propriedade)                                                                              \
    {nome,                                                                                                         \
     [](const D& d, const char* n, TiXmlElement* pai) { Xml::AdicionarElemento(n, d.Get##Propriedade(), pai); },   \
     [](D& d, const TiXmlElement* e) { d.Set##Propriedade(ValorDe<decltype(d.Get##Propriedade())>(e)); return true; }}

// The property's name is also the element's name in the file. Renaming a getter and setter pair
// therefore changes the format: use CAMPO_COMO with the old name to go on reading files already
// saved. The enclosing struct must define D, which the lambdas name.
#define CAMPO(Propriedade) CAMPO_COMO(#Propriedade, Propriedade)

// The entry's name is pasted into both lambdas, so it must be a literal: a local variable would
// need a capture. The record must offer GetRefLista and GetPtrLista for the list, the first for
// writing and the second for filling it in place.
#define LISTA(nome, entrada, Lista)                                                                                \
    {nome,                                                                                                         \
     [](const D& d, const char* n, TiXmlElement* pai) { GravaLista(d.GetRefLista##Lista(), n, entrada, pai); },    \
     [](D& d, const TiXmlElement* e) { return LeLista(d.GetPtrLista##Lista(), entrada, e); }}
// clang-format on

template <>
struct Grupo<CCFDadosCupomItemLote> {
    using D = CCFDadosCupomItemLote;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(PonteiroLocalArmazenagem), CAMPO(PonteiroLoteES), CAMPO(PonteiroVolumeES),
        CAMPO(PonteiroForLote),          CAMPO(TipoProducao),
    };
};

// The table of a list's entries stands above the table that lists them, as lots do above items,
// since a specialization must be declared before the first use that would instantiate the
// template.
template <>
struct Grupo<CCFDadosCupomItem> {
    using D = CCFDadosCupomItem;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(Quantidade),
        CAMPO(VlrUnitario),
        CAMPO(VlrUnitarioIPI),
        CAMPO(VlrDescontoUnitario),
        CAMPO(VlrAcrescimoUnitario),
        CAMPO(VlrTotalItem),
        CAMPO(VlrTotalIPI),
        CAMPO(VlrTotalDesconto),
        CAMPO(VlrTotalAcrescimo),
        CAMPO(VlrDescontoRateio),
        CAMPO(VlrAcrescimoRateio),
        CAMPO(VlrFinalItem),
        CAMPO(DescontoUnitarioDigitado),
        CAMPO(Aliquota),
        CAMPO(VlrAliquota),
        CAMPO(VlrIPI),
        CAMPO(FatorIncidenciaPis),
        CAMPO(FatorIncidenciaCofins),
        CAMPO(FatorIncidenciaDiferidaPis),
        CAMPO(FatorIncidenciaDiferidaCofins),
        CAMPO(NumeroItem),
        CAMPO(PonteiroProdutoServicoChave),
        CAMPO(CstPis),
        CAMPO(CstCofins),
        CAMPO(CstDiferidaPis),
        CAMPO(CstDiferidaCofins),
        CAMPO(CodigoAliquota),
        CAMPO(CodigoSituacaoTributaria),
        CAMPO(CodigoCFOP),
        CAMPO(TipoAliquota),
        CAMPO(SituacaoItem),
        CAMPO(TipoDescontoDigitado),
        CAMPO(TipoProdutoServico),
        CAMPO(CasasDecimaisValorUnitario),
        CAMPO(IndicadorIAT),
        CAMPO(SituacaoTributaria),
        CAMPO(Complemento),
        CAMPO(PonteiroTalvoContaContabilSPED),
        CAMPO(PonteiroTalvoSituacaoTributaria),
        CAMPO(PonteiroTalvoCFOP),
        CAMPO(PonteiroTalvoCSOSN),
        CAMPO(PonteiroTalvoNaturezaReceita),
        CAMPO(PonteiroTabelaPreco),
        LISTA("ListaLotes", "Lote", Lote),
    };
};

template <>
struct Grupo<CCFDadosCupomParcela> {
    using D = CCFDadosCupomParcela;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(VlrRecebido),
        CAMPO(VlrParcela),
        CAMPO(DataVencimento),
        CAMPO(NroParcela),
    };
};

template <>
struct Grupo<CCFDadosCupomIndiceParcelaPagto> {
    using D = CCFDadosCupomIndiceParcelaPagto;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(VlrRecebidoParcela),
        CAMPO(IndiceParcela),
    };
};

template <>
struct Grupo<CCFDadosCupomTEF> {
    using D = CCFDadosCupomTEF;
    // The four lists at the end share the entry name Linha without mixing, because each lies under
    // an element of its own and counts its positions from 0.
    static constexpr CampoXml<D> campos[] = {
        CAMPO(ValorTotal),
        CAMPO(ValorOriginal),
        CAMPO(ValorTroco),
        CAMPO(ValorDesconto),
        CAMPO(NumeroIdentificacao),
        CAMPO(DataComprovante),
        CAMPO(HoraComprovante),
        CAMPO(DataPreDatado),
        CAMPO(RedeAdquirente),
        CAMPO(NSU),
        CAMPO(CodigoAutenticacao),
        CAMPO(CodigoAutorizacao),
        CAMPO(CodigoControle),
        CAMPO(NomeCartaoAdministradora),
        CAMPO(QuantidadeParcelas),
        CAMPO(InterfaceTEF),
        CAMPO(Comando),
        CAMPO(TipoTransacao),
        CAMPO(TipoFinanciamento),
        CAMPO(TipoOperacaoPayGo),
        CAMPO(TipoCartaoPayGo),
        CAMPO(TipoFinanciamentoPayGo),
        CAMPO(SituacaoTEF),
        CAMPO(FlagModuloTef),
        LISTA("ViaUnica", "Linha", ViaUnica),
        LISTA("CupomReduzido", "Linha", CupomReduzido),
        LISTA("ViaCliente", "Linha", ViaCliente),
        LISTA("ViaEstabelecimento", "Linha", ViaEstabelecimento),
    };
};

template <>
struct Grupo<CCFDadosCupomCheque> {
    using D = CCFDadosCupomCheque;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(VlrRecebido), CAMPO(CodigoBanco),    CAMPO(NumeroAgencia),  CAMPO(NumeroConta), CAMPO(NumeroCheque),
        CAMPO(NumeroSerie), CAMPO(DataEmissao),    CAMPO(DataVencimento), CAMPO(DDDTelefone), CAMPO(CpfCnpj),
        CAMPO(Telefone),    CAMPO(DigitoAgencia),  CAMPO(DigitoConta),    CAMPO(TipoPessoa),  CAMPO(Mensagem),
        CAMPO(NomeTitular), CAMPO(NomeFavorecido),
    };
};

template <>
struct Grupo<CCFDadosCupomFormaPagamento> {
    using D = CCFDadosCupomFormaPagamento;
    // Most names here carry a prefix that the properties lack, so the quoted name is the one to
    // look for in a file. VlrAPagar has none and is written under its own name.
    static constexpr CampoXml<D> campos[] = {
        CAMPO(VlrAPagar),
        CAMPO_COMO("PagtoVlrPago", VlrPago),
        CAMPO_COMO("PagtoPonteiroFormaPagamento", PonteiroFormaPagamento),
        CAMPO_COMO("PagtoTipoPagamento", TipoPagamento),
        CAMPO_COMO("PagtoIndicadorEntrada", IndicadorEntrada),
        CAMPO_COMO("PagtoFlagModuloTef", FlagModuloTef),
        LISTA("ListaIndiceParcela", "IndiceParcela", IndiceParcela),
        LISTA("ListaTEF", "TEF", DadosTEF),
        LISTA("ListaCheques", "Cheque", DadosCheque),
    };
};

template <>
struct Grupo<CCFDadosCupomPagamento> {
    using D = CCFDadosCupomPagamento;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(VlrAPagar),
        CAMPO(VlrDescontoCondPagamento),
        CAMPO(VlrAcrescimoCondPagamento),
        CAMPO(VlrTotalAPagar),
        CAMPO(PonteiroCondicaoPagamento),
        LISTA("ListaParcelas", "Parcela", Parcela),
        LISTA("ListaFormaPagtos", "FormaPagto", FormaPagamento),
    };
};

template <>
struct Grupo<CCFDadosCupomDadosCliente> {
    using D = CCFDadosCupomDadosCliente;
    // Complemento is the element and ComplementoCliente the property, so this one row cannot use
    // CAMPO as its neighbours do.
    static constexpr CampoXml<D> campos[] = {
        CAMPO(CpfCnpj),
        CAMPO(UF),
        CAMPO(Numero),
        CAMPO(TipoPessoa),
        CAMPO(Exterior),
        CAMPO(NomeCliente),
        CAMPO(EnderecoCliente),
        CAMPO(BairroCliente),
        CAMPO_COMO("Complemento", ComplementoCliente),
        CAMPO(MunicipioCliente),
    };
};

template <>
struct Grupo<CCFDadosCupomNotaFiscal> {
    using D = CCFDadosCupomNotaFiscal;
    static constexpr CampoXml<D> campos[] = {
        CAMPO_COMO("ChaveNotaFiscal", ChaveCompostaIntegracao),
    };
};

template <>
struct Grupo<CCFDadosCupomEspelho> {
    using D = CCFDadosCupomEspelho;
    static constexpr CampoXml<D> campos[] = {
        CAMPO(IndiceItem),
        CAMPO(TipoMovimentacao),
    };
};

template <>
struct Grupo<CCFDadosCupom> {
    using D = CCFDadosCupom;
    // Apart from campos because these values lie one level deeper, inside the CF element, while
    // the lists are its siblings. A new plain value of the coupon belongs here; a new list belongs
    // in campos.
    static constexpr CampoXml<D> proprios[] = {
        CAMPO_COMO("UltimaOperacaoExecutada", UltimaOperacaoRealizada),
        CAMPO(VlrDescontoEspecial),
        CAMPO(DescontoEspecialDigitado),
        CAMPO(VlrDescontoCondicaoPgto),
        CAMPO(VlrAcrescimosCondicaoPagto),
        CAMPO(VlrTotalDescontosItens),
        CAMPO(VlrTotalAcrescimosItens),
        CAMPO(VlrTotalItens),
        CAMPO(VlrTotalAPagar),
        CAMPO(VlrTotalRecebido),
        CAMPO(Posicao),
        CAMPO(DataPosicao),
        CAMPO(NumeroCOO),
        CAMPO(NumeroCCF),
        CAMPO(NumeroGNF),
        CAMPO(PonteiroEmissorECF),
        CAMPO(DataMovimentacao),
        CAMPO(DataEmissao),
        CAMPO(HoraEmissao),
        CAMPO(DataGravacao),
        CAMPO(HoraGravacao),
        CAMPO(PonteiroCliente),
        CAMPO(PonteiroVendedor),
        CAMPO(PonteiroFilial),
        CAMPO(PonteiroTabelaPrecoProduto),
        CAMPO(PonteiroTabelaPrecoServico),
        CAMPO_COMO("ChavePVDAV", ChaveCompostaPVDAV),
        CAMPO(NumeroSequencialPVDAV),
        CAMPO(TipoDescontoDigitado),
        CAMPO(TipoOrigem),
        CAMPO(Situacao),
        CAMPO(Mensagem),
        CAMPO(CupomFiscalAberto),
        CAMPO(EmissaoConcluidaPVDAV),
        CAMPO(NumeroNotaManual),
        CAMPO(DataEmissaoNotaManual),
    };
    // The first row is written by hand since it opens an element and runs a whole table inside it.
    // CF is written for every coupon, even one with no items, whereas an empty list leaves no
    // trace. ListaTEF also names a list inside a form of payment; the two do not clash, as names
    // are compared among the children of one element.
    static constexpr CampoXml<D> campos[] = {
        {"CF",
         [](const D& cupom, const char* nome, TiXmlElement* pai) {
             GravaCampos(proprios, cupom, Xml::AdicionarElemento(nome, pai));
         },
         [](D& cupom, const TiXmlElement* elemento) { return LeCampos(proprios, cupom, elemento); }},
        LISTA("ListaItens", "Item", Item),
        LISTA("ListaPagamentos", "Pagamento", Pagamento),
        LISTA("ListaClientes", "Cliente", Cliente),
        LISTA("ListaNotasFiscais", "NotaFiscal", NotaFiscal),
        LISTA("ListaItensEspelho", "ItemEspelho", ItemEspelho),
        LISTA("ListaTEF", "TEF", TransacaoAdministrativaTEF),
    };
};

// The file saved at each change of the coupon trades names with this one, which keeps its previous state. Its name
// begins with a dot, as a draft's does, so that no search for the coupon's file picks it up.
std::string Reserva(const std::string& path) {
    // Without this an empty path would become "..tmp", a usable name, and the refusal of the
    // serial number would be lost.
    if (path.empty())
        return path;
    // Index of the first character of the name. With no slash, rfind gives npos, and adding 1
    // wraps it to 0, so the whole path is the name. For "a/CF12.xml" it is 2, which gives
    // "a/.CF12.xml.tmp", in the same folder as the file.
    const size_t barra = path.rfind('/') + 1;
    return path.substr(0, barra) + "." + path.substr(barra) + ".tmp";
}

}  // namespace

std::string CCFGeradorXMLCupomFiscal::GetNomeArquivo(std::string_view numeroSerie) {
    // Serial number 12 gives CF12.xml in the installation's folder. The check comes before the
    // name is put together, and the empty result is what the reading and the removal test for.
    return EhParteDeNomeSegura(numeroSerie) ? PathDentroDe(GetPathInstalacao(), Formata("CF%s.xml", numeroSerie)) : "";
}

bool CCFGeradorXMLCupomFiscal::GravarCupomFiscal(std::string_view numeroSerie, const CCFDadosCupom* cupom) {
    // The tree is built before the path is known, so a refused serial number still costs the
    // building and fails at the write. The coupon is dereferenced unchecked and must not be null.
    GravaCampos(Grupo<CCFDadosCupom>::campos, *cupom, IniciarDocumento("CupomFiscal", "1.0", ""));
    const std::string path = GetNomeArquivo(numeroSerie);
    return GravarArquivo(path, true, Reserva(path));
}

bool CCFGeradorXMLCupomFiscal::LerCupomFiscal(std::string_view numeroSerie, CCFDadosCupom* cupom) {
    // Cleared before anything can fail, so a refused path or an unreadable file leaves no trace of
    // the previous coupon. A failure inside LeCampos comes later: with a wrong position at the
    // third item, the first two are already in the coupon. After false its content must not be
    // used.
    cupom->Limpar();
    const std::string path = GetNomeArquivo(numeroSerie);
    const TiXmlElement* raiz = nullptr;
    if (path.empty() || !LerArquivo(path, true, &raiz))
        return false;
    // LerArquivo succeeding with the root still null is the case of no file, which counts as a
    // coupon not yet begun.
    return raiz == nullptr || LeCampos(Grupo<CCFDadosCupom>::campos, *cupom, raiz);
}

bool CCFGeradorXMLCupomFiscal::RemoveCupomFiscal(std::string_view numeroSerie) {
    const std::string path = GetNomeArquivo(numeroSerie);
    // The main file goes first, and a failure here returns with the spare untouched. Once it is
    // gone the coupon has ended, so the result of removing the spare is ignored.
    if (path.empty() || !platform::Attempt([&] { platform::RemoveFile(path); }))
        return false;
    // What the spare holds is an older state of the coupon that has ended; a spare left behind is made anew.
    platform::Attempt([&] { platform::RemoveFile(Reserva(path)); });
    return true;
}
