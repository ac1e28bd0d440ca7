/*
 * Turns the ERP's keys, which imported records carry, into the positions of the records that they
 * name. AtualizaPonteirosECF picks from kPassos the steps that the imported tables call for, loads
 * the indices in which those steps look keys up, and then runs them in the order of the table. The
 * steps rewrite copies in the work folder, and the indices stay true meanwhile because no step
 * moves a record that they hold. GetTabelasRegravadas draws on the same table of steps, so the
 * choice of where an index is read follows what the steps rewrite.
 */
#include "erp/link/importacao/Ponteiros.h"

#include <set>

#include "base/Trace.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/mestre/FlagCadastro.h"
#include "erp/link/importacao/ChaveProduto.h"
#include "erp/link/importacao/ImportacaoTabelas.h"
#include "erp/link/importacao/Mescla.h"

namespace Importacao {
namespace {

using namespace FlagCadastro;

template <class Reg>
bool EstaExcluido(const Reg& reg) {
    if constexpr (requires { reg.ucExcluido; })
        return reg.ucExcluido != 0;
    else if constexpr (requires { reg.cInativo; })
        return reg.cInativo != 0;
    else
        return false;
}

// From the ERP's keys to the positions of a table's records.
template <class Chave>
struct Indice {
    // 0 when no record has the key. The key 0 is "none", even if a dead record carries it.
    uint32_t operator[](const Chave& chave) const {
        const auto achado = chave == Chave{} ? posicoes.end() : posicoes.find(chave);
        return achado == posicoes.end() ? 0 : achado->second.posicao;
    }

    // Of two records with one key, a live one wins over a dead one, and else the later. A key that the ERP once
    // delivered twice leaves a dead copy behind the live record, which alone the imports keep up to date.
    void Inclui(const Chave& chave, uint32_t posicao, bool vivo) {
        // try_emplace stores only the first record of a key. With key 7 live at position 3, a dead
        // one at 9 changes nothing and a live one at 9 takes over; had the one at 3 been dead,
        // either would take over.
        const auto [achado, novo] = posicoes.try_emplace(chave, Posicao{posicao, vivo});
        if (!novo && (vivo || !achado->second.vivo))
            achado->second = {posicao, vivo};
        // Whether a live record has the same key may show only later in the file, so the dead ones
        // wait here for Conclui.
        if (!vivo)
            mortos.emplace_back(posicao, chave);
    }

    // Once every record is in.
    void Conclui() {
        for (const auto& [posicao, chave] : mortos) {
            if (posicoes.at(chave).vivo)
                copiasMortas.emplace(posicao, chave);
        }
        mortos.clear();
    }

    // Fills a position that is still 0, or that names a dead copy of its key while a live record has it.
    void Liga(uint32_t& posicao, const Chave& chave) const {
        // A position that names a live record, or a dead one of another key, is left alone. If key
        // 7 is live at 3 and dead at 9, a link to 9 with key 7 becomes 3. With an unknown key a 0
        // stays 0.
        const auto copia = copiasMortas.find(posicao);
        if (posicao == 0 || (copia != copiasMortas.end() && copia->second == chave))
            posicao = (*this)[chave];
    }

    // Replaces a position, unless the key is unknown.
    void Religa(uint32_t& posicao, const Chave& chave) const {
        // The key 0 counts as unknown too and leaves the old position; Segue is for the links that
        // it must clear.
        if (const uint32_t nova = (*this)[chave])
            posicao = nova;
    }

    // For a link where 0 is a meaning of its own: the key 0 gives 0, a known key its position, and an unknown one
    // leaves the position as it was and answers false.
    bool Segue(uint32_t& posicao, const Chave& chave) const {
        const uint32_t nova = (*this)[chave];
        if (nova == 0 && chave != Chave{})
            return false;
        posicao = nova;
        return true;
    }

    struct Posicao {
        uint32_t posicao;
        bool vivo;
    };
    std::unordered_map<Chave, Posicao> posicoes;
    std::vector<std::pair<uint32_t, Chave>> mortos;
    std::unordered_map<uint32_t, Chave> copiasMortas;
};

// Everything that is not a product counts as a service.
uint64_t ChaveDoRamo(uint32_t chave, uint8_t tipo) {
    // A key 0 with the product bit would be 0x100000000 and no longer count as none in Indice, so
    // it is caught first. Key 5 gives 0x100000005 for a product and 5 for anything else.
    return chave == 0 ? 0 : ChaveComTipo(chave, tipo == TipoProdutoServico::Produto);
}

// Holds the indices for one run over the tables. CarregaIndices has to come before the Liga
// methods: an index that was not loaded is empty, and its lookups answer 0 as for unknown keys.
// Keeps a reference to `dono`, which must outlive it.
class Religacao {
public:
    Religacao(const CZQInicializador& dono, uint32_t importadas) : m_dono(dono), m_importadas(importadas) {}

    // Of the tables given as bits.
    HRESULT CarregaIndices(uint32_t tabelas);

    HRESULT LigaFiliais();
    HRESULT LigaUsuarios();
    HRESULT LigaClientes();
    HRESULT LigaVendedores();
    HRESULT LigaPrecos();
    HRESULT LigaProdutos();
    HRESULT LigaEstoque();
    HRESULT LigaEmissores();
    HRESULT LigaEquipamentos();
    HRESULT LigaFormasPagto();

private:
    template <class Tabela, class Arquivo, class Chave, class ChaveDe>
    HRESULT Indexa(uint32_t pedidas, uint32_t bit, Arquivo Tabela::*arquivo, Indice<Chave>& indice, ChaveDe chaveDe) {
        if ((pedidas & bit) == 0)
            return S_OK;
        // A table that this import rewrites is read from the work folder, where the records that
        // it appended already have their positions; the live file would not know them. The other
        // tables are read from the live files.
        Tabela tabela(m_dono, false, (GetTabelasRegravadas(m_importadas) & bit) != 0);
        CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
        CF_RETORNA_SE_FALHA((tabela.*arquivo).Percorre([&](uint32_t posicao, const auto& reg) {
            indice.Inclui(std::invoke(chaveDe, reg), posicao, !EstaExcluido(reg));
        }));
        indice.Conclui();
        return S_OK;
    }

    // Lets altera(reg) change each record of a file of the work folder.
    template <class Tabela, class Arquivo, class Alteracao>
    HRESULT Altera(Arquivo Tabela::*arquivo, Alteracao altera) {
        // Opens just the one file and creates it if it is missing, so a table that has no file yet
        // gives an empty sweep. The result of Fechar is passed on, so a failure to close ends the
        // linking too.
        EmTransferencia<Tabela> tabela(m_dono);
        CF_RETORNA_SE_FALHA(tabela.AbreArquivo(tabela.*arquivo, ModoArquivo::Gravacao, Criacao::SeFaltar));
        CF_RETORNA_SE_FALHA(AlteraCada(tabela.*arquivo, [&](uint32_t, auto& reg) { altera(reg); }));
        return tabela.Fechar();
    }

    template <class Reg>
    void LigaFilial(Reg& reg) const {
        m_filiais.Liga(reg.ulPonteiroFilial, reg.ulPonteiroTalvoFilial);
    }

    // False for a balance that is to be dropped, because nothing that it lacks can be found.
    bool LigaSaldo(REG_CF_SALDO_ESTOQUE& saldo) const;

    // A product's line of a branch that the shop does not hold would be read as one of every branch.
    template <class Reg>
    bool DeFilialDesconhecida(const Reg& reg) const {
        // A position that is already set keeps its line, whatever the key, and a line with the key
        // 0 is truly one of every branch. Only a key that leads nowhere marks the line.
        return reg.ulPonteiroFilial == 0 && reg.ulPonteiroTalvoFilial != 0 && m_filiais[reg.ulPonteiroTalvoFilial] == 0;
    }

    // The positions of such lines in one file.
    template <class Reg>
    HRESULT BuscaDeFilialDesconhecida(CCFArqRegistros<Reg>& arquivo, const char* nome, std::set<uint32_t>& fora) const;

    HRESULT TiraFiliaisDesconhecidas();

    const CZQInicializador& m_dono;
    uint32_t m_importadas;
    Indice<uint32_t> m_filiais, m_clientes, m_vendedores, m_formas, m_condicoes, m_categorias;
    Indice<uint64_t> m_tabelasPreco, m_unidades, m_marcasModelos, m_classificacoes;
    Indice<_REG_CF_KEY_PRODUTO_SERVICOSPS> m_itens;
};

// `quando` is tested against the imported tables only, not against those that an earlier step
// rewrote: one step never sets off another.
struct Passo {
    uint32_t tabela;      // that it rewrites
    uint32_t quando;      // any of these is imported
    uint32_t apontaPara;  // the tables in which it looks keys up
    HRESULT (Religacao::*executa)();
};

// When only Clientes is imported, the steps for Filiais and Clientes run, and keys are looked up
// in Clientes, FormasPagamento, CondicoesPagamento and TabelasPreco. A step that looks keys up in
// a table missing from its third field could find an empty index, so the field and the method must
// be changed together.
constexpr Passo kPassos[] = {
    {Filiais, Filiais | Clientes, Clientes, &Religacao::LigaFiliais},
    {Usuarios, Filiais | Usuarios | Vendedores, Filiais | Vendedores, &Religacao::LigaUsuarios},
    {Clientes, Clientes | FormasPagamento | CondicoesPagamento | TabelasPreco,
     FormasPagamento | CondicoesPagamento | TabelasPreco, &Religacao::LigaClientes},
    {Vendedores, Filiais | Vendedores, Filiais, &Religacao::LigaVendedores},
    {TabelasPreco, TabelasPreco | ProdutosServicos, ProdutosServicos, &Religacao::LigaPrecos},
    {ProdutosServicos, Filiais | UnidadesMedida | ProdutosServicos, Filiais | UnidadesMedida | ProdutosServicos,
     &Religacao::LigaProdutos},
    {EstoqueProdutos, Filiais | ProdutosServicos | EstoqueProdutos, Filiais | ProdutosServicos,
     &Religacao::LigaEstoque},
    {EmissoresECF, Filiais | EmissoresECF, Filiais, &Religacao::LigaEmissores},
    {Equipamentos, Equipamentos, Equipamentos, &Religacao::LigaEquipamentos},
    {FormasPagamento, FormasPagamento, Clientes, &Religacao::LigaFormasPagto},
};

// The key that each lambda builds must be the one that the Liga methods ask for: classifications
// and price lists by ChaveDoRamo, units, brands and models by ChaveComTipo. Otherwise the lookups
// would miss.
HRESULT Religacao::CarregaIndices(uint32_t tabelas) {
    const auto doPreco = [](const REG_CF_TABELA_PRECO& reg) {
        return ChaveDoRamo(reg.ulPonteiroTalvoTabelaPreco, reg.cTipoProdutoServico);
    };
    const auto daUnidade = [](const REG_CF_UNIDADE_MEDIDA& reg) {
        return ChaveComTipo(reg.ulPonteiroTalvoUnidadeMedida, reg.cTipoProdutoServico);
    };
    const auto doItem = [](const REG_CF_PRODUTO_SERVICO_CHAVE& reg) { return ChaveDoItem(reg); };
    const auto daClasse = [](const REG_CF_PRODUTO_SERVICO_CLASSIFICACAO& reg) {
        return ChaveDoRamo(reg.ulPonteiroTalvoClassificacao, reg.cTipoProdutoServico);
    };
    // Of these two, only the live records can be pointed at.
    const auto daCategoria = [](const REG_CF_CATEGORIA& reg) {
        // A deleted record goes in under the key 0, which lookups never match. In an index without
        // this, such as that of the clients, a deleted record can still be found as long as no
        // live one has its key.
        return reg.ucExcluido ? 0 : reg.ulPonteiroTalvoCategoria;
    };
    const auto daMarca = [](const REG_CF_MARCA_MODELO& reg) {
        return reg.ucExcluido ? 0 : ChaveComTipo(reg.ulPonteiroTalvoMarcaModelo, reg.ucTipo);
    };
    using Produtos = CCFArqBufferProdutoServico;
    CF_RETORNA_SE_FALHA(
        Indexa(tabelas, Filiais, &CCFArqBufferFilial::filiais, m_filiais, &REG_CF_FILIAL::ulPonteiroTalvoFilial));
    CF_RETORNA_SE_FALHA(
        Indexa(tabelas, Clientes, &CCFArqBufferCliente::clientes, m_clientes, &REG_CF_CLIENTE::ulPonteiroTalvoCliente));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, Vendedores, &CCFArqBufferVendedor::vendedores, m_vendedores,
                               &REG_CF_VENDEDOR::ulPonteiroTalvoVendedor));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, FormasPagamento, &CCFArqBufferFormaPagto::formas, m_formas,
                               &REG_CF_FORMA_PAGAMENTO::ulPonteiroTalvoFormaPagto));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, CondicoesPagamento, &CCFArqBufferCondicaoPagto::condicoes, m_condicoes,
                               &REG_CF_CONDICAO_PAGAMENTO::ulPonteiroTalvoCondicaoPagto));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, TabelasPreco, &CCFArqBufferTabPreco::tabelas, m_tabelasPreco, doPreco));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, UnidadesMedida, &CCFArqBufferUnidadeMedida::unidades, m_unidades, daUnidade));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, ProdutosServicos, &Produtos::chaves, m_itens, doItem));
    CF_RETORNA_SE_FALHA(Indexa(tabelas, ProdutosServicos, &Produtos::classificacoes, m_classificacoes, daClasse));
    CF_RETORNA_SE_FALHA(
        Indexa(tabelas, ProdutosServicos, &CCFArqBufferCategoria::categorias, m_categorias, daCategoria));
    return Indexa(tabelas, Equipamentos, &CCFArqBufferMarcaModelo::marcasModelos, m_marcasModelos, daMarca);
}

HRESULT Religacao::LigaFiliais() {
    return Altera(&CCFArqBufferFilial::filiais, [&](REG_CF_FILIAL& filial) {
        // Religa, not Liga: the ERP may name another client while the stored branch still holds a
        // position, which Liga would leave alone.
        if (!filial.ucExcluido)
            m_clientes.Religa(filial.ulPonteiroClienteIntegracao, filial.ulPonteiroTalvoClienteIntegracao);
    });
}

HRESULT Religacao::LigaUsuarios() {
    CF_RETORNA_SE_FALHA(Altera(&CCFArqBufferUsuario::usuarios, [&](REG_CF_USUARIO& usuario) {
        if (!usuario.ucExcluido)
            m_vendedores.Religa(usuario.ulPonteiroVendedor, usuario.ulPonteiroTalvoVendedor);
    }));
    return Altera(&CCFArqBufferUsuario::filiais,
                  [&](REG_CF_USUARIO_FILIAL& reg) { m_filiais.Liga(reg.ulPonteiroFilial, reg.usPonteiroTalvoFilial); });
}

HRESULT Religacao::LigaClientes() {
    return Altera(&CCFArqBufferCliente::clientes, [&](REG_CF_CLIENTE& cliente) {
        if (cliente.ucExcluido)
            return;
        m_tabelasPreco.Liga(cliente.ulPonteiroTabPrecoProduto,
                            ChaveDoRamo(cliente.ulPonteiroTalvoTabPrecoProduto, TipoProdutoServico::Produto));
        m_tabelasPreco.Liga(cliente.ulPonteiroTabPrecoServico,
                            ChaveDoRamo(cliente.ulPonteiroTalvoTabPrecoServico, TipoProdutoServico::Servico));
        m_formas.Liga(cliente.ulPonteiroFormaPagamento, cliente.ulPonteiroTalvoFormaPagamento);
        m_condicoes.Liga(cliente.ulPonteiroCondicaoPagamento, cliente.ulPonteiroTalvoCondicaoPagamento);
    });
}

// A seller of branch 0 is one of every branch, so a branch that the shop does not hold must not leave it there: the
// seller keeps the branch that it had, or is not offered until its branch comes.
HRESULT Religacao::LigaVendedores() {
    return Altera(&CCFArqBufferVendedor::vendedores, [&](REG_CF_VENDEDOR& vendedor) {
        // Segue does the linking itself, and what follows is only for a live seller whose branch
        // is unknown. One that was at branch position 3 keeps 3; a new one has 0 and is marked as
        // deleted.
        if (vendedor.ucExcluido || m_filiais.Segue(vendedor.ulPonteiroFilial, vendedor.ulPonteiroTalvoFilial))
            return;
        if (vendedor.ulPonteiroFilial == 0)
            vendedor.ucExcluido = 1;
        GravaTrace("Vendedor %u do ERP com filial %u desconhecida: %s.", vendedor.ulPonteiroTalvoVendedor,
                   vendedor.ulPonteiroTalvoFilial,
                   vendedor.ucExcluido ? "não será oferecido" : "mantém a filial anterior");
    });
}

HRESULT Religacao::LigaPrecos() {
    return Altera(&CCFArqBufferTabPreco::itens, [&](REG_CF_TABELA_PRECO_ITEM& item) {
        const ItensGrade grade{item.ulPonteiroTalvoItemGrade1, item.ulPonteiroTalvoItemGrade2,
                               item.ulPonteiroTalvoItemGrade3};
        m_itens.Liga(item.ulPonteiroProdutoServicoChave,
                     {item.ulPonteiroTalvoProdutoServico, grade, item.cTipoProdutoServico});
    });
}

HRESULT Religacao::LigaProdutos() {
    using Tabela = CCFArqBufferProdutoServico;
    CF_RETORNA_SE_FALHA(Altera(&Tabela::produtos, [&](REG_CF_PRODUTO_SERVICO& produto) {
        const uint8_t tipo = produto.cTipoProdutoServico;
        m_unidades.Liga(produto.ulPonteiroUnidadeMedida, ChaveComTipo(produto.ulPonteiroTalvoUnidadeMedida, tipo));
        // Assigned rather than linked: an unknown classification gives 0. When only branches or
        // units were imported, the product keeps the position that it has.
        if (m_importadas & ProdutosServicos)
            produto.ulPonteiroClassificacao = m_classificacoes[ChaveDoRamo(produto.ulPonteiroTalvoClassificacao, tipo)];
    }));
    const auto ligaFilial = [&](auto& reg) { LigaFilial(reg); };
    CF_RETORNA_SE_FALHA(Altera(&Tabela::aliquotasICMS, ligaFilial));
    CF_RETORNA_SE_FALHA(Altera(&Tabela::aliquotasIPI, ligaFilial));
    CF_RETORNA_SE_FALHA(Altera(&Tabela::aliquotasPisCofins, ligaFilial));
    CF_RETORNA_SE_FALHA(Altera(&Tabela::infosFiscais, ligaFilial));
    CF_RETORNA_SE_FALHA(Altera(&Tabela::composicoes, [&](REG_CF_PRODUTO_SERVICO_COMPOSICAO& reg) {
        const ItensGrade grade{reg.usPonteiroTalvoComposicaoItemGrade1, reg.usPonteiroTalvoComposicaoItemGrade2,
                               reg.usPonteiroTalvoComposicaoItemGrade3};
        LigaFilial(reg);
        m_itens.Liga(reg.ulPonteiroProdutoServicoChave,
                     {reg.ulPonteiroTalvoProdutoComposicao, grade, reg.cTipoProdutoServico});
    }));
    CF_RETORNA_SE_FALHA(Altera(&Tabela::infosExtras, [&](REG_CF_PRODUTO_SERVICO_INFO_EXTRA& reg) {
        LigaFilial(reg);
        m_categorias.Liga(reg.ulPonteiroCategoria1, reg.ulPonteiroTalvoCategoria1);
        m_categorias.Liga(reg.ulPonteiroCategoria2, reg.ulPonteiroTalvoCategoria2);
        m_categorias.Liga(reg.ulPonteiroCategoria3, reg.ulPonteiroTalvoCategoria3);
    }));
    CF_RETORNA_SE_FALHA(Altera(&Tabela::classificacoes, [&](REG_CF_PRODUTO_SERVICO_CLASSIFICACAO& reg) {
        // The index was filled before this sweep and the sweep moves no record, so a parent may
        // stand before or after its children in the file.
        m_classificacoes.Religa(reg.ulPonteiroPai, ChaveDoRamo(reg.ulPonteiroTalvoPai, reg.cTipoProdutoServico));
    }));
    return TiraFiliaisDesconhecidas();
}

template <class Reg>
HRESULT Religacao::BuscaDeFilialDesconhecida(CCFArqRegistros<Reg>& arquivo, const char* nome,
                                             std::set<uint32_t>& fora) const {
    // Only collects, so no product is touched if nothing turns up. Lines that an earlier pass left
    // unreferenced may be found again; no list leads to them, so RefazSem passes them by.
    return arquivo.Percorre([&](uint32_t posicao, const Reg& reg) {
        if (!DeFilialDesconhecida(reg))
            return;
        fora.insert(posicao);
        GravaTrace("Linha %u de %s de produto do ERP com filial %u desconhecida: deixada de fora.", posicao, nome,
                   reg.ulPonteiroTalvoFilial);
    });
}

// Appends anew, without the lines in `fora`, a list that holds one, as an import appends a product's lists, and leaves
// the old one unreferenced. Each copy keeps the seal that its line had.
template <class Reg, class Quantidade>
HRESULT RefazSem(CCFArqRegistros<Reg>& arquivo, const std::set<uint32_t>& fora, uint32_t& primeira,
                 Quantidade& quantidade) {
    // The first dropped line at or after the start decides. For a list of 4 from position 10, a
    // dropped 12 lies at distance 2 and the list is rebuilt, while a dropped 14 lies at distance
    // 4, behind its end, and the list stays.
    const auto achado = fora.lower_bound(primeira);
    if (primeira == 0 || achado == fora.end() || *achado - primeira >= quantidade)
        return S_OK;
    uint32_t total = 0;
    CF_RETORNA_SE_FALHA(arquivo.Conta(total));
    std::vector<Reg> linhas;
    CF_RETORNA_SE_FALHA(arquivo.LeLista(primeira, std::min<uint32_t>(quantidade, total - primeira + 1), linhas));
    Quantidade mantidas = 0;
    for (uint32_t i = 0; i < linhas.size(); ++i) {
        if (fora.contains(primeira + i))
            continue;
        CF_RETORNA_SE_FALHA(arquivo.AcrescentaDerivado(linhas[i], linhas[i]));
        ++mantidas;
    }
    // `total` was taken before the first copy was appended, so the copies start right after it.
    // With 50 records, and 12 dropped from the list 10 to 13, the copies are 51 to 53 and the list
    // becomes 3 lines from 51. If no line is left, both fields are 0.
    primeira = mantidas == 0 ? 0 : total + 1;
    quantidade = mantidas;
    return S_OK;
}

HRESULT Religacao::TiraFiliaisDesconhecidas() {
    EmTransferencia<CCFArqBufferProdutoServico> t(m_dono);
    for (CCFArqBase* arquivo : std::initializer_list<CCFArqBase*>{&t.produtos, &t.chaves, &t.aliquotasICMS,
                                                              &t.aliquotasIPI, &t.aliquotasPisCofins, &t.infosFiscais,
                                                              &t.infosExtras, &t.composicoes})
        CF_RETORNA_SE_FALHA(t.AbreArquivo(*arquivo, ModoArquivo::Gravacao, Criacao::SeFaltar));
    std::set<uint32_t> icms, ipi, pisCofins, fiscais, extras, composicoes;
    CF_RETORNA_SE_FALHA(BuscaDeFilialDesconhecida(t.aliquotasICMS, "ICMS", icms));
    CF_RETORNA_SE_FALHA(BuscaDeFilialDesconhecida(t.aliquotasIPI, "IPI", ipi));
    CF_RETORNA_SE_FALHA(BuscaDeFilialDesconhecida(t.aliquotasPisCofins, "PIS/COFINS", pisCofins));
    CF_RETORNA_SE_FALHA(BuscaDeFilialDesconhecida(t.infosFiscais, "informação fiscal", fiscais));
    CF_RETORNA_SE_FALHA(BuscaDeFilialDesconhecida(t.infosExtras, "informação extra", extras));
    CF_RETORNA_SE_FALHA(BuscaDeFilialDesconhecida(t.composicoes, "composição", composicoes));
    if (!icms.empty() || !ipi.empty() || !pisCofins.empty() || !fiscais.empty() || !extras.empty())
        CF_RETORNA_SE_FALHA(AlteraCada(t.produtos, [&](uint32_t, REG_CF_PRODUTO_SERVICO& p) {
            CF_RETORNA_SE_FALHA(RefazSem(t.aliquotasICMS, icms, p.ulPonteiroAliquotasICMS, p.ulQtdAliquotasICMS));
            CF_RETORNA_SE_FALHA(RefazSem(t.aliquotasIPI, ipi, p.ulPonteiroAliquotasIPI, p.ulQtdAliquotasIPI));
            // PIS and COFINS lines lie in one file and share one set. RefazSem counts the file
            // each time it rebuilds a list, so the copies of the second list follow those of the
            // first.
            CF_RETORNA_SE_FALHA(
                RefazSem(t.aliquotasPisCofins, pisCofins, p.ulPonteiroAliquotasPIS, p.ulQtdAliquotasPIS));
            CF_RETORNA_SE_FALHA(
                RefazSem(t.aliquotasPisCofins, pisCofins, p.ulPonteiroAliquotasCOFINS, p.ulQtdAliquotasCOFINS));
            CF_RETORNA_SE_FALHA(RefazSem(t.infosFiscais, fiscais, p.ulPonteiroInfoFiscal, p.ulQtdInfoFiscal));
            return RefazSem(t.infosExtras, extras, p.ulPonteiroInfoExtra, p.usQtdInfoExtra);
        }));
    if (!composicoes.empty())
        CF_RETORNA_SE_FALHA(AlteraCada(t.chaves, [&](uint32_t, REG_CF_PRODUTO_SERVICO_CHAVE& chave) {
            return RefazSem(t.composicoes, composicoes, chave.ulPonteiroComposicao, chave.ulQtdComposicao);
        }));
    return t.Fechar();
}

bool Religacao::LigaSaldo(REG_CF_SALDO_ESTOQUE& saldo) const {
    const auto ligados = [&] { return (saldo.ulPonteiroFilial != 0) + (saldo.ulPonteiroProdutoServicoChave != 0); };
    const int antes = ligados();
    m_filiais.Liga(saldo.ulPonteiroFilial, saldo.usPonteiroTalvoFilial);
    m_itens.Liga(saldo.ulPonteiroProdutoServicoChave, ChaveDoItem(saldo));
    // Liga never turns a set link into 0, so the count can only grow. A balance that had both
    // links stays; one that had fewer stays only if it gained one: from 0 to 1 is enough, from 1
    // to 1 drops it.
    return antes == 2 || ligados() > antes;
}

HRESULT Religacao::LigaEstoque() {
    uint32_t controles = 0;
    // Counts the control records, deleted ones included, because the balances of each are opened
    // by its position.
    CF_RETORNA_SE_FALHA(Altera(&CCFArqBufferCtrlEstoque::controles, [&](REG_CF_CTRL_ESTOQUE& controle) {
        m_filiais.Liga(controle.ulPonteiroFilial, controle.usPonteiroTalvoFilial);
        ++controles;
    }));
    EmTransferencia<CCFArqBufferSaldoEstoque> tabela(m_dono);
    for (uint32_t controle = 1; controle <= controles; ++controle) {
        std::vector<REG_CF_SALDO_ESTOQUE> mantidos;
        CF_RETORNA_SE_FALHA(tabela.Abrir(controle, ModoArquivo::Leitura));
        // The balances are gathered in memory first, since RefazSaldos writes the very file that
        // is being read here. It is called even if nothing changed, and with an empty list if
        // every balance was dropped.
        CF_RETORNA_SE_FALHA(tabela.saldos.Percorre([&](uint32_t, REG_CF_SALDO_ESTOQUE& saldo) {
            if (LigaSaldo(saldo))
                mantidos.push_back(saldo);
        }));
        CF_RETORNA_SE_FALHA(RefazSaldos(tabela, controle, std::move(mantidos)));
    }
    return S_OK;
}

HRESULT Religacao::LigaEmissores() {
    return Altera(&CCFArqBufferECF::emissores, [&](REG_CF_EMISSOR_ECF& emissor) { LigaFilial(emissor); });
}

HRESULT Religacao::LigaEquipamentos() {
    return Altera(&CCFArqBufferEquipamento::equipamentos, [&](REG_CF_EQUIPAMENTO& reg) {
        if (reg.ucExcluido)
            return;
        // Brands and models lie in one file, so the kind is part of the key. An unknown one leaves
        // the equipment's former position.
        m_marcasModelos.Religa(reg.ulPonteiroMarca, ChaveComTipo(reg.ulPonteiroTalvoMarca, TipoMarcaModelo::Marca));
        m_marcasModelos.Religa(reg.ulPonteiroModelo, ChaveComTipo(reg.ulPonteiroTalvoModelo, TipoMarcaModelo::Modelo));
    });
}

// The tax books declare the card sales of a form by its administrator, so an administrator that the shop does not
// hold leaves the one that the form had.
HRESULT Religacao::LigaFormasPagto() {
    return Altera(&CCFArqBufferFormaPagto::formas, [&](REG_CF_FORMA_PAGAMENTO& forma) {
        // The condition does the linking: Segue sets the position for a live form, and the body
        // only reports a key that was not found. A form that comes with the administrator key 0
        // gets position 0 without a message.
        if (!forma.ucExcluido && !m_clientes.Segue(forma.ulPonteiroAdminSacado, forma.ulPonteiroTalvoAdminSacado))
            GravaTrace("Forma de pagamento %u do ERP com administradora %u desconhecida: mantém a anterior.",
                       forma.ulPonteiroTalvoFormaPagto, forma.ulPonteiroTalvoAdminSacado);
    });
}

// The union of a field over the steps that an import runs.
uint32_t Reune(uint32_t importadas, uint32_t Passo::*campo) {
    uint32_t tabelas = 0;
    for (const Passo& passo : kPassos)
        tabelas |= importadas & passo.quando ? passo.*campo : 0;
    return tabelas;
}

}  // namespace

// These tables have to be in the work folder before the links are made: the steps would create a
// missing file empty, without the stored records. For Clientes alone the answer is Clientes and
// Filiais.
uint32_t GetTabelasRegravadas(uint32_t importadas) {
    return importadas | Reune(importadas, &Passo::tabela);
}

// The indices of all the steps to run are loaded before the first one starts, so no table is read
// for keys while a step is rewriting it. The first failure ends the run and leaves the work folder
// partly linked; the live files are only read here.
HRESULT AtualizaPonteirosECF(const CZQInicializador& dono, uint32_t importadas) {
    Religacao religacao(dono, importadas);
    CF_RETORNA_SE_FALHA(religacao.CarregaIndices(Reune(importadas, &Passo::apontaPara)));
    for (const Passo& passo : kPassos) {
        if (importadas & passo.quando)
            CF_RETORNA_SE_FALHA((religacao.*passo.executa)());
    }
    return S_OK;
}

}  // namespace Importacao
