// The tables that the ERP delivers in one piece.

#include "base/Codigos.h"
#include "base/Progresso.h"
#include "base/settings/Registro.h"
#include "erp/link/importacao/ConversaoCadastros.h"
#include "erp/link/importacao/ImportacaoTabelas.h"
#include "erp/link/importacao/Mescla.h"
#include "platform/FileSystem.h"

// Wraps each call to the ERP. The call runs first, as the argument, and has filled erro by the
// time its false result is turned into an HRESULT here. After a good answer it also gives the user
// the chance to cancel, so a cancel takes effect between receiving data and writing it.
HRESULT SessaoImportacao::Recebido(bool atendida) const {
    if (!atendida)
        return erro.GetHr();
    return ProgressoDaThread().Avanca("Importação dos registros", 0, 0) ? S_OK : Falha(Msg::TrabalhoCancelado);
}

// Prepares a table for writing. The files listed in refeitos are removed while the table is still
// closed, so that Abrir finds them gone and their records start afresh, while the files not listed
// keep their contents and positions. The first removal that fails ends the call with the table
// unopened, and files removed before it stay removed.
HRESULT SessaoImportacao::Abre(CCFArqBufferFixo& tabela, std::initializer_list<DescricaoArquivo> refeitos) const {
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    for (const DescricaoArquivo& arquivo : refeitos) {
        if (!platform::Attempt([&] { platform::RemoveFile(tabela.GetArquivos().GetArq(arquivo, false, true)); }))
            return Falha(Msg::ErroDeArquivo);
    }
    return tabela.Abrir(ModoArquivo::Gravacao);
}

namespace Importacao {
namespace {

// Asks the ERP for a list and merges it into the main file of a table, whose other files are rebuilt.
template <class Reg, class Dados>
HRESULT Importa(SessaoImportacao& sessao, bool (CConexaoTalvo::*busca)(CCFArray<Dados>*, CCFDadosErro*),
                CCFArqBufferFixo& tabela, CCFArqRegistros<Reg>& arquivo,
                const std::type_identity_t<RegraMescla<Reg, Dados>>& regra,
                std::initializer_list<DescricaoArquivo> refeitos = {}) {
    // The whole list is fetched before the table is opened. A failed call or a cancel therefore
    // returns before a file has been removed or a record merged.
    CCFArray<Dados> lista;
    CF_RETORNA_SE_FALHA(sessao.Recebido((sessao.erp.*busca)(&lista, &sessao.erro)));
    CF_RETORNA_SE_FALHA(sessao.Abre(tabela, refeitos));
    CF_RETORNA_SE_FALHA(Mescla(arquivo, lista, regra));
    return tabela.Fechar();
}

// An empty text writes nothing and leaves ponteiro as the caller had it, so the caller must start
// from a pointer that already means no text.
HRESULT GravaTexto(CCFArqDyn& textos, const std::string& texto, int64_t& ponteiro) {
    return texto.empty() ? S_OK : textos.Grava(ponteiro, texto);
}

// Imports the price tables of one type into a table that the caller has already opened and will
// close. The list covers a single type, so the merge is told which one through somenteTipo, and
// the stored tables of the other type are not compared with a list that could not contain them.
HRESULT AtualizaTabelaPrecoGenerico(SessaoImportacao& sessao, CCFArqBufferTabPreco& tabela, uint8_t tipo) {
    CCFDFDadosFiltroTabelaPreco filtro;
    filtro.SetTipoProdutoServico(tipo);
    // The items come inside the same answer, and gravaItens takes them from there. Without this
    // setting there would be no items to store.
    filtro.SetLerItensTabelaPreco(true);
    CCFArray<CCFDFDadosTabelaPreco> lista;
    CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.GetListaTabelaPreco(&filtro, &lista, &sessao.erro)));

    using Reg = REG_CF_TABELA_PRECO;
    // The items take the type of their table after the conversion and before they are appended as
    // one block. The table then keeps where the block begins and how many items it has, so this
    // must run before the table's own record is written.
    const auto gravaItens = [&](const CCFDFDadosTabelaPreco& dados, Reg& novo) {
        auto itens = Convertidos<REG_CF_TABELA_PRECO_ITEM>(dados.GetRefListaItemTabelaPreco());
        for (REG_CF_TABELA_PRECO_ITEM& item : itens)
            item.cTipoProdutoServico = novo.cTipoProdutoServico;
        novo.ulQuantidadeItens = dados.GetQuantidadeItens();
        return tabela.itens.AcrescentaLista(std::move(itens), novo.ulPonteiroItens);
    };
    // The item file is rebuilt, so a stored table that the ERP did not send again must not keep
    // its old range: it would now lead to items of other tables.
    const auto soltaItens = [](Reg& reg) { reg.ulPonteiroItens = reg.ulQuantidadeItens = 0; };
    return Mescla(tabela.tabelas, lista,
                  {.chave = &Reg::ulPonteiroTalvoTabelaPreco,
                   .tipo = &Reg::cTipoProdutoServico,
                   .somenteTipo = tipo,
                   .filhos = gravaItens,
                   .soltaFilhos = soltaItens});
}

// The ERP does not know what the printer told about itself.
void MantemDadosDaImpressora(const REG_CF_EMISSOR_ECF& anterior, REG_CF_EMISSOR_ECF& novo) {
    // novo comes from the ERP's data and anterior from the file. Without these copies each import
    // would replace what was learnt from the printer with the values of the conversion.
    novo.ulDataSB = anterior.ulDataSB;
    novo.ulHoraSB = anterior.ulHoraSB;
    novo.ucMFAdicional = anterior.ucMFAdicional;
    CopiaCampo(novo.szVersaoSB, anterior.szVersaoSB);
    CopiaCampo(novo.szTipo, anterior.szTipo);
}

}  // namespace

// The company is a single record and not a list, so there is no key to match and no merge: the
// answer is converted and written whole over record zero.
HRESULT AtualizaEmpresa(SessaoImportacao& sessao) {
    // The request tells the ERP who is asking: company, user and session come from the owner of
    // this import, the file prefix goes as the module code and the system type as the module
    // number.
    CCFDFDadosInicializacaoIn pedido;
    pedido.SetEmpresa(sessao.dono.GetEmpresa());
    pedido.SetCodigoModulo(GetPrefixoArquivos());
    pedido.SetPonteiroUsuario(sessao.dono.GetUsuario());
    pedido.SetNumeroSessao(sessao.dono.GetNumeroSessao());
    pedido.SetNumeroModulo(static_cast<uint16_t>(TipoSistema::ZQECF));
    CCFDFDadosInicializacaoOut resposta;
    CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.GetRazaoSocial(&pedido, &resposta, &sessao.erro)));

    // The table is set up only after the answer has arrived, so a failed call does not reach the
    // company file.
    EmTransferencia<CCFArqBufferEmpresa> tabela(sessao.dono);
    CF_RETORNA_SE_FALHA(sessao.Abre(tabela));
    CF_RETORNA_SE_FALHA(tabela.empresa.GravaRegistroZeroDeFora(Convertido<REG_CF_EMPRESA>(resposta)));
    return tabela.Fechar();
}

// Follows the same path as the company, with a single record written over record zero, but the ERP
// needs no request data for it.
HRESULT AtualizaConfiguracoes(SessaoImportacao& sessao) {
    CCFDFDadosConfiguracoes dados;
    CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.GetConfiguracoes(&dados, &sessao.erro)));

    EmTransferencia<CCFArqBufferConfiguracoes> tabela(sessao.dono);
    CF_RETORNA_SE_FALHA(sessao.Abre(tabela));
    CF_RETORNA_SE_FALHA(tabela.configuracoes.GravaRegistroZeroDeFora(Convertido<REG_CF_CONFIGURACOES>(dados)));
    return tabela.Fechar();
}

// The simplest use of Importa: branches are matched by their ERP key alone, have no children to
// rebuild and keep no local field.
HRESULT AtualizaFiliais(SessaoImportacao& sessao) {
    EmTransferencia<CCFArqBufferFilial> tabela(sessao.dono);
    return Importa(sessao, &CConexaoTalvo::GetListaFiliais, tabela, tabela.filiais,
                   {.chave = &REG_CF_FILIAL::ulPonteiroTalvoFilial});
}

HRESULT AtualizaVendedores(SessaoImportacao& sessao) {
    using Reg = REG_CF_VENDEDOR;
    EmTransferencia<CCFArqBufferVendedor> tabela(sessao.dono);
    // The relinking puts the branch of the ERP's key; it keeps this one where the shop does not hold that branch.
    const auto mantemFilial = [](const Reg& anterior, Reg& novo) { novo.ulPonteiroFilial = anterior.ulPonteiroFilial; };
    return Importa(sessao, &CConexaoTalvo::GetListaVendedores, tabela, tabela.vendedores,
                   {.chave = &Reg::ulPonteiroTalvoVendedor, .mantem = mantemFilial});
}

HRESULT AtualizaFormasPagto(SessaoImportacao& sessao) {
    using Reg = REG_CF_FORMA_PAGAMENTO;
    EmTransferencia<CCFArqBufferFormaPagto> tabela(sessao.dono);
    // The relinking puts the administrator of the ERP's key. It keeps this one where the shop does not hold that
    // client, and passes over a form that is not for the till, whose earlier card sales still need their
    // administrator for the tax books.
    const auto mantemAdministradora = [](const Reg& anterior, Reg& novo) {
        novo.ulPonteiroAdminSacado = anterior.ulPonteiroAdminSacado;
    };
    return Importa(sessao, &CConexaoTalvo::GetListaFormasPagto, tabela, tabela.formas,
                   {.chave = &Reg::ulPonteiroTalvoFormaPagto, .mantem = mantemAdministradora});
}

HRESULT AtualizaMensagem(SessaoImportacao& sessao) {
    EmTransferencia<CCFArqBufferMensagem> tabela(sessao.dono);
    return Importa(sessao, &CConexaoTalvo::GetListaMensagem, tabela, tabela.mensagens,
                   {.chave = &REG_CF_MENSAGEM::ulPonteiroTalvoMensagem});
}

// The ERP key does not identify a unit alone; the product or service type goes with it. Key 5 of a
// product unit and key 5 of a service unit remain two records.
HRESULT AtualizaUnidadeMedida(SessaoImportacao& sessao) {
    using Reg = REG_CF_UNIDADE_MEDIDA;
    EmTransferencia<CCFArqBufferUnidadeMedida> tabela(sessao.dono);
    return Importa(sessao, &CConexaoTalvo::GetListaUnidadeMedida, tabela, tabela.unidades,
                   {.chave = &Reg::ulPonteiroTalvoUnidadeMedida, .tipo = &Reg::cTipoProdutoServico});
}

// Here a key of zero is a valid category, which the merge has to be told, since the other tables
// in these functions do not allow it.
HRESULT AtualizaCategoria(SessaoImportacao& sessao) {
    EmTransferencia<CCFArqBufferCategoria> tabela(sessao.dono);
    return Importa(sessao, &CConexaoTalvo::GetListaCategoria, tabela, tabela.categorias,
                   {.chave = &REG_CF_CATEGORIA::ulPonteiroTalvoCategoria, .aceitaChaveZero = true});
}

HRESULT AtualizaCondicaoPagto(SessaoImportacao& sessao) {
    using Reg = REG_CF_CONDICAO_PAGAMENTO;
    EmTransferencia<CCFArqBufferCondicaoPagto> tabela(sessao.dono);
    // Runs for a condition that the ERP sent: it writes the instalments first and leaves their
    // position and count in novo, which is stored afterwards. The lambda refers to tabela, which
    // outlives the call to Importa.
    const auto gravaParcelas = [&](const CCFDFDadosCondicaoPagto& dados, Reg& novo) {
        return GravaFilhos(tabela.parcelas, dados.GetRefListaParcela(), novo.ulPonteiroParcelas, novo.ulNumeroParcelas);
    };
    // Since CondicaoParcelas is rebuilt below, a condition that does not get new instalments must
    // let go of the old range. Pointer and count are cleared together, so that neither is left
    // without the other.
    const auto soltaParcelas = [](Reg& reg) { reg.ulPonteiroParcelas = reg.ulNumeroParcelas = 0; };
    return Importa(sessao, &CConexaoTalvo::GetListaCondicaoPagto, tabela, tabela.condicoes,
                   {.chave = &Reg::ulPonteiroTalvoCondicaoPagto, .filhos = gravaParcelas, .soltaFilhos = soltaParcelas},
                   {Catalogo::CondicaoParcelas});
}

// Opens and closes the table once around both types. Opening it again for services would remove
// the item file that the products have just filled.
HRESULT AtualizaTabelaPreco(SessaoImportacao& sessao) {
    EmTransferencia<CCFArqBufferTabPreco> tabela(sessao.dono);
    CF_RETORNA_SE_FALHA(sessao.Abre(tabela, {Catalogo::TabelaPrecoItem}));
    CF_RETORNA_SE_FALHA(AtualizaTabelaPrecoGenerico(sessao, tabela, TipoProdutoServico::Produto));
    CF_RETORNA_SE_FALHA(AtualizaTabelaPrecoGenerico(sessao, tabela, TipoProdutoServico::Servico));
    return tabela.Fechar();
}

HRESULT AtualizaEmissorECF(SessaoImportacao& sessao) {
    using Reg = REG_CF_EMISSOR_ECF;
    EmTransferencia<CCFArqBufferECF> tabela(sessao.dono);
    // The rates are rewritten for each printer that the ERP sends, so their position and count
    // come from this import and not from the stored record.
    const auto gravaAliquotas = [&](const CCFDFDadosEmissorECF& dados, Reg& novo) {
        return GravaFilhos(tabela.aliquotas, dados.GetRefListaAliquota(), novo.ulPonteiroAliquotas,
                           novo.ulQuantAliquotas);
    };
    const auto soltaAliquotas = [](Reg& reg) { reg.ulPonteiroAliquotas = reg.ulQuantAliquotas = 0; };
    // This table uses all three hooks: new rates for the printers received, the printer's own data
    // carried over from the stored record, and the rate range cleared where the old one no longer
    // holds.
    return Importa(sessao, &CConexaoTalvo::GetListaEmissorECF, tabela, tabela.emissores,
                   {.chave = &Reg::ulPonteiroTalvoECF,
                    .filhos = gravaAliquotas,
                    .mantem = MantemDadosDaImpressora,
                    .soltaFilhos = soltaAliquotas},
                   {Catalogo::EmissoraECFAliquota});
}

// The description has no fixed length, so it lives in a separate text file and the record keeps
// only a 64-bit pointer to it. That file is rebuilt at each import, which makes every pointer from
// an earlier one worthless.
HRESULT AtualizaEquipamento(SessaoImportacao& sessao) {
    using Reg = REG_CF_EQUIPAMENTO;
    EmTransferencia<CCFArqBufferEquipamento> tabela(sessao.dono);
    const auto gravaDescricao = [&](const CCFDFDadosEquipamento& dados, Reg& novo) {
        return GravaTexto(tabela.textos, dados.GetDescricao(), novo.llPonteiroDescricao);
    };
    const auto soltaDescricao = [](Reg& reg) { reg.llPonteiroDescricao = 0; };
    return Importa(sessao, &CConexaoTalvo::GetListaEquipamentos, tabela, tabela.equipamentos,
                   {.chave = &Reg::ulPonteiroTalvoEquipamento, .filhos = gravaDescricao, .soltaFilhos = soltaDescricao},
                   {Catalogo::EquipamentoTextos});
}

HRESULT AtualizaMarcaModelo(SessaoImportacao& sessao) {
    using Reg = REG_CF_MARCA_MODELO;
    EmTransferencia<CCFArqBufferMarcaModelo> tabela(sessao.dono);
    // Code and description go to the same text file, each with its own pointer. An empty code does
    // not stop the description from being written, but a failed write does.
    const auto gravaTextos = [&](const CCFDFDadosMarcaModelo& dados, Reg& novo) {
        CF_RETORNA_SE_FALHA(GravaTexto(tabela.textos, dados.GetCodigo(), novo.llPonteiroCodigo));
        return GravaTexto(tabela.textos, dados.GetDescricao(), novo.llPonteiroDescricao);
    };
    // Both pointers lead into the file that is rebuilt, so both must be cleared. A pointer field
    // added later for the same file belongs here too.
    const auto soltaTextos = [](Reg& reg) { reg.llPonteiroCodigo = reg.llPonteiroDescricao = 0; };
    // As with units, the key counts together with a type, here ucTipo, so records of different
    // types may share an ERP key.
    return Importa(sessao, &CConexaoTalvo::GetListaMarcaModelo, tabela, tabela.marcasModelos,
                   {.chave = &Reg::ulPonteiroTalvoMarcaModelo,
                    .tipo = &Reg::ucTipo,
                    .filhos = gravaTextos,
                    .soltaFilhos = soltaTextos},
                   {Catalogo::MarcaModeloTextos});
}

}  // namespace Importacao
