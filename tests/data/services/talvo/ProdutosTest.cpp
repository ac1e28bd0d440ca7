/*
 * Checks how products, their classifications and their categories are found, sorted and read from
 * the shop's tables. The tests write records straight into the tables, keep the keys they get back
 * and compare them with what the searches return. Tests of products and classifications run on
 * both roads of the fixture and must give the same answers on each, while those of categories use
 * the plain fixture. Several tests store damaged, deleted or inactive records to fix what a search
 * leaves out and what a reading by key still gives.
 */
#include "data/files/MsgArquivos.h"
#include "tests/data/services/talvo/GoodsFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Filter = _REG_CF_FILTRO_PRODUTO_SERVICOPS;
using ClassFilter = _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS;
using Keys = std::vector<uint32_t>;

// The helpers reduce answers to keys, so a test can compare a whole result, order included, with
// the keys it got when storing the records. The other helpers write the records that the tests
// search.
class Products : public GoodsOnBothRoads {
protected:
    // A code that is not found is no error: the call returns S_OK, the item stays empty and the
    // key is 0.
    uint32_t Find(std::string_view code, uint8_t type = 'P') {
        CCFDadosProdutoServico item;
        EXPECT_EQ(data.ExisteProdutoServico(type, code, &item, LeituraProduto::Cabecalho), S_OK);
        return item.GetPonteiroProdutoServicoChave();
    }

    // parts is a mask of LeituraProduto bits that chooses which lines are loaded along with the
    // product.
    CCFDadosProdutoServico Read(uint32_t key, uint16_t parts) {
        CCFDadosProdutoServico item;
        EXPECT_EQ(data.LeProdutoServico(key, &item, parts), S_OK);
        return item;
    }

    // Both forms of the search, which must agree.
    Keys Search(const Filter& plain, std::string_view name = {}) {
        CCFDono<Filter> filter(plain);
        // The name is not a plain field of the filter but hangs from it by a pointer, so it is set
        // on an owning copy and not in the caller's filter.
        DefineTexto(filter, &Filter::pregNomeProdutoServico, name);
        CCFArray<uint32_t> pointers;
        CCFArray<CCFDadosProdutoServico> items;
        EXPECT_EQ(data.BuscaPonteirosProdutoServico(filter, &pointers), S_OK);
        EXPECT_EQ(data.BuscaProdutoServico(filter, &items, LeituraProduto::Cabecalho), S_OK);
        const Keys keys = Column(items, &CCFDadosProdutoServico::GetPonteiroProdutoServicoChave);
        // Compares order as well as content, so the two forms must also sort alike.
        EXPECT_EQ(keys, Keys(pointers.begin(), pointers.end()));
        return keys;
    }

    // Does for classifications what Search does for products, again with both forms compared.
    Keys SearchClasses(const ClassFilter& plain, std::string_view name = {}) {
        CCFDono<ClassFilter> filter(plain);
        DefineTexto(filter, &ClassFilter::pregNomeClassificacao, name);
        CCFArray<uint32_t> pointers;
        CCFArray<CCFDadosProdutoServicoClassificacao> nodes;
        EXPECT_EQ(data.BuscaPonteirosClassificacaoProdutoServico(filter, &pointers), S_OK);
        EXPECT_EQ(data.BuscaClassificacaoProdutoServico(filter, &nodes), S_OK);
        const Keys keys = Column(nodes, &CCFDadosProdutoServicoClassificacao::GetPonteiroClassificacao);
        EXPECT_EQ(keys, Keys(pointers.begin(), pointers.end()));
        return keys;
    }

    // Lower numbers win and 255 switches a kind of code off. The master record is read, changed
    // and written back, so its other settings survive.
    void SetPriorities(uint8_t standard, uint8_t reference, uint8_t barCode, uint8_t gtin) {
        REG_CF_MESTRE master = tables.Get(Catalogo::Mestre, 0);
        master.ucValorPesquisaProdutoCodigo = standard;
        master.ucValorPesquisaProdutoReferencia = reference;
        master.ucValorPesquisaProdutoCodigoBarras = barCode;
        master.ucValorPesquisaProdutoCodigoGTIN = gtin;
        tables.Put(Catalogo::Mestre, 0, master);
    }

    // Codes are stored in the order of the calls. That order matters, because it settles ties
    // between kinds of equal priority.
    void AddCode(uint32_t key, uint8_t kind, std::string_view text) {
        REG_CF_PRODUTO_SERVICO_CODIGO code{.ulPonteiroProdutoServicoChave = key, .ucTipoCodigo = kind};
        GravaCampo(code.szCodigo, text);
        tables.Add(Catalogo::ProdutoServicoCodigo, code);
    }

    // The key returned can serve as the parent of a further class, and parent 0 makes a root. The
    // same text goes into both code fields, and the type is fixed at 'P'.
    uint32_t AddClass(uint32_t parent, std::string_view code, std::string_view name, uint8_t inactive = 0) {
        REG_CF_PRODUTO_SERVICO_CLASSIFICACAO node{
            .ulPonteiroPai = parent, .cTipoProdutoServico = 'P', .cInativo = inactive};
        GravaCampo(node.szCodigoClassificacaoTalvo, code);
        GravaCampo(node.szClassificacao, code);
        GravaCampo(node.szNomeClassificacao, name);
        return tables.Add(Catalogo::ProdutoServicoClassificacao, node);
    }
};
INSTANTIATE_ON_BOTH_ROADS(Products);

TEST_P(Products, TheMasterSettingsDecideWhichKindOfCodeWins) {
    using namespace TipoCodigoProduto;
    const uint32_t deleted = AddItem(tables, {}, {.ucExcluido = 1});
    const uint32_t soap = AddItem(tables, {});
    const uint32_t rice = AddItem(tables, {});
    const uint32_t repair = AddItem(tables, {.cTipoProdutoServico = 'S'});
    // Four items share one code under different kinds. The two standard codes belong to a deleted
    // product and to a service, so a search for products has to choose between the bar code of
    // soap and the reference of rice.
    AddCode(deleted, Padrao, "AÇ789");
    AddCode(soap, Barras, "AÇ789");
    AddCode(rice, Referencia, "AÇ789");
    AddCode(repair, Padrao, "AÇ789");
    AddCode(rice, GTIN, "07891234567895");

    SetPriorities(0, 1, 2, 3);
    // Reference has priority 1 and bar code 2, so rice wins although soap was stored first. The
    // standard code, with priority 0, would beat both, but its product is deleted.
    EXPECT_EQ(Find("aç789"), rice);
    EXPECT_EQ(Find("aç789", 'S'), repair);
    // Type 0 does not stand for any type here, and on the next line a code's beginning is not
    // enough.
    EXPECT_EQ(Find("aç789", 0), 0u);
    EXPECT_EQ(Find("aç78"), 0u);
    EXPECT_EQ(Find("07891234567895"), rice);
    // The same priorities choose the code that a product shows: rice has a reference (1) and a
    // GTIN (3), so the reference appears.
    EXPECT_EQ(Read(rice, LeituraProduto::Cabecalho).GetCodigoProdutoServico(), "AÇ789");

    // Reference and bar code now tie at 2, so file order decides for soap. GTIN moves to 0 and
    // becomes the code that rice shows.
    SetPriorities(3, 2, 2, 0);
    EXPECT_EQ(Find("AÇ789"), soap) << "of equals, the first in the file";
    EXPECT_EQ(Read(rice, LeituraProduto::Cabecalho).GetCodigoProdutoServico(), "07891234567895");

    // With reference and bar code off, what remains of this code is the standard kind, held by the
    // deleted product and the service, so no product is found.
    SetPriorities(0, 255, 255, 0);
    EXPECT_EQ(Find("AÇ789"), 0u);
    // Deletion hides a product from the search by code but not from a reading by its key.
    EXPECT_EQ(Read(deleted, LeituraProduto::Cabecalho).GetExcluido(), 1);
}

TEST_P(Products, EachReadingBitBringsItsOwnLines) {
    StoredTables& t = tables;
    const uint32_t bare = AddItem(t, {.szNomeProdutoServico = "B"});
    // The run starts with an empty line that belongs to no product. The item points at icms + 1
    // with a count of 2, so it must get 17 and 12 and not the empty line.
    const uint32_t icms =
        t.AddRun(Catalogo::ProdutoServicoICMS, {{}, {.vAliquotaICMS = 17_cy}, {.vAliquotaICMS = 12_cy}});
    // PIS and COFINS share one table. The item points PIS at the first line (1.65) and COFINS at
    // the second (7.6), so mixing up the two pointers would show.
    const uint32_t pis = t.AddRun(Catalogo::ProdutoServicoPisCofins, {{.vAliquota = 1.65_cy}, {.vAliquota = 7.6_cy}});
    const uint32_t key =
        AddItem(t,
                {.ulPonteiroAliquotasICMS = icms + 1,
                 .ulPonteiroAliquotasISS = t.Add(Catalogo::ProdutoServicoISS, {.vAliquotaISS = 5_cy}),
                 .ulPonteiroAliquotasIPI = t.Add(Catalogo::ProdutoServicoIPI, {.vAliquotaValorIPI = 10_cy}),
                 .ulPonteiroAliquotasPIS = pis,
                 .ulPonteiroAliquotasCOFINS = pis + 1,
                 .ulPonteiroInfoFiscal = t.Add(Catalogo::ProdutoServicoInfoFiscal, {.usCodigoTipoItem = 4}),
                 .ulPonteiroInfoExtra = t.Add(Catalogo::ProdutoServicoInfoExtra, {.ucUtilizaBalancaVenda = 1}),
                 .ulQtdAliquotasICMS = 2,
                 .ulQtdAliquotasISS = 1,
                 .ulQtdAliquotasIPI = 1,
                 .ulQtdAliquotasPIS = 1,
                 .ulQtdAliquotasCOFINS = 1,
                 .ulQtdInfoFiscal = 1,
                 .usQtdInfoExtra = 1,
                 .szNomeProdutoServico = "A"},
                {.ulPonteiroComposicao = t.Add(Catalogo::ProdutoServicoComposicao, {.vQuantidade = 3_cy}),
                 .ulQtdComposicao = 1});
    AddCode(key, TipoCodigoProduto::Padrao, "1");
    AddCode(key, TipoCodigoProduto::Barras, "old");
    // A second bar code for the same item, one digit longer than the 15 expected further down.
    AddCode(key, TipoCodigoProduto::Barras, "1234567890123456");
    SetPriorities(0, 1, 2, 3);

    // In the order of their bits.
    using Ps = _REG_CF_PRODUTO_SERVICOPS;
    // Reads the item with one bit set at a time and expects the matching count alone to be filled.
    // Bit 1 (mask 2) gives the two ICMS lines, while bit 6 (mask 64) gives one composition line in
    // place 5 of the list and zeros elsewhere.
    for (int bit = 1; bit <= 9; ++bit) {
        const CCFDono<Ps> ps(Read(key, 1 << bit));
        Keys expected(9);
        expected[bit - 1] = bit == 1 ? 2 : 1;
        EXPECT_EQ((Keys{ps.ulQtdAliquotasICMS, ps.ulQtdAliquotasIPI, ps.ulQtdAliquotasISS, ps.ulQtdAliquotasPIS,
                        ps.ulQtdAliquotasCOFINS, ps.ulQtdComposicao, ps.ulQtdInfoFiscal, ps.usQtdInfoExtra,
                        ps.cPossuiCodigos}),
                  expected);
    }
    const CCFDono<Ps> whole(Read(key, LeituraProduto::Tudo));
    EXPECT_EQ(+whole.pListaICMS[1].vAliquotaICMS, 12_cy);
    EXPECT_EQ(+whole.pListaPIS[0].vAliquota, 1.65_cy);
    EXPECT_EQ(+whole.pListaCOFINS[0].vAliquota, 7.6_cy);
    EXPECT_EQ(+whole.pListaComposicao[0].vQuantidade, 3_cy);
    // Of the two bar codes the later one is shown, cut from 16 digits to 15.
    EXPECT_STREQ(whole.pregCodigo->szCodigoBarras, "123456789012345");

    CCFArray<CCFDadosProdutoServico> items;
    ASSERT_EQ(data.BuscaProdutoServico({.ucTipoOrdenacao = OrdenacaoProduto::Nome}, &items, LeituraProduto::Tudo),
              S_OK);
    ASSERT_EQ(items.size(), 2u);
    // Sorted by name, A comes before B, so items[0] is the item read above. Reading it through the
    // list must give the same record as reading it by key.
    EXPECT_TRUE(RegistrosIguais<Ps>(CCFDono<Ps>(items[0]), whole));
    // The item without codes has the flag at 0 in a list but at 1 when read by its key with the
    // bit for codes, as the next check fixes.
    EXPECT_EQ(CCFDono<Ps>(items[1]).cPossuiCodigos, 0);
    EXPECT_EQ(CCFDono<Ps>(Read(bare, LeituraProduto::Codigos)).cPossuiCodigos, 1);
}

TEST_P(Products, GradeItemsExtendTheNameAndTheCode) {
    const auto [medium, unknown] = AddShirts(tables);
    const CCFDadosProdutoServico shirt = Read(medium, LeituraProduto::Cabecalho);
    EXPECT_EQ(shirt.GetNomeProdutoServico(), "Camisa Média Azul");
    EXPECT_EQ(shirt.GetNomeProdutoServicoSemGrade(), "Camisa");
    // The code gets one suffix for each grade. The second suffix is A although the grade item's
    // own code is AZ.
    EXPECT_EQ(shirt.GetCodigoProdutoServicoTalvo(nullptr, 0), "CAMISA0001-M-A");
    EXPECT_EQ(shirt.GetCodigoItemGrade2(), "AZ");
    // The words of a name match in any order and case, accented letters included, and words that
    // come from the grades count too.
    EXPECT_THAT(Search({}, "azul MÉDIA"), ElementsAre(medium));

    // A grade item that is not found is left out of the name when the product is read by key.
    // Searches drop such a product altogether, as the next check shows.
    EXPECT_EQ(Read(unknown, LeituraProduto::Cabecalho).GetNomeProdutoServico(), "Camisa Azul");
    EXPECT_THAT(Search({}), ElementsAre(medium));
}

TEST_P(Products, ADamagedGradeWhoseItemsStartAtZeroHasNone) {
    // Read from position 0, its run would be the header and then the items of the grade before it.
    const uint32_t other = tables.AddRun(Catalogo::ProdutoGradeItem, {{7, "X", "Outro"}, {kErpMedium, "Y", "Alheio"}});
    // The second grade, number 5, claims three items from position 0. Those would be the header,
    // Outro and Alheio, and the last has the very key that the shirt asks for, so a careless
    // reading would name it Camisa Alheio.
    tables.AddRun(Catalogo::ProdutoGrade, {{other, 4, 2}, {0, 5, 3}});
    const uint32_t key = AddItem(tables, {.ulPonteiroTalvoGrade1 = 5, .szNomeProdutoServico = "Camisa"},
                                 {.usPonteiroTalvoItemGrade1 = kErpMedium});

    const CCFDadosProdutoServico shirt = Read(key, LeituraProduto::Cabecalho);
    EXPECT_EQ(shirt.GetNomeProdutoServico(), "Camisa");
    EXPECT_EQ(shirt.GetCodigoItemGrade1(), "");
    EXPECT_THAT(Search({}), IsEmpty());
}

TEST_P(Products, SearchesFilterAndSort) {
    const uint32_t food = AddClass(0, "1", "Alimentos");
    // Grains hangs below an inactive class, so a search through the subclasses of food has to pass
    // through that class to reach the beans.
    const uint32_t grains = AddClass(AddClass(food, "1.1", "Secos", 1), "1.1.1", "Grãos");
    const uint32_t beans = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 71,
                                            .ulPonteiroClassificacao = grains,
                                            .szCodigoProdutoServicoTalvo = "F1",
                                            .szNomeProdutoServico = "Feijão preto",
                                            .szClassificacao = "1.1.1"});
    const uint32_t repair = AddItem(tables, {.szReferenciaPrincipal = "REF-9",
                                             .szNomeProdutoServico = "Conserto",
                                             .szClassificacao = "2",
                                             .cTipoProdutoServico = 'S'});
    const uint32_t rice =
        AddItem(tables, {.ulPonteiroClassificacao = food, .szNomeProdutoServico = "arroz", .szClassificacao = "1"});
    AddItem(tables, {.szNomeProdutoServico = "Feijão velho"}, {.ucExcluido = 1});

    // The rows are a filter, a name and the keys expected in order. The deleted product appears in
    // none of them. Without a sort order the items come as stored, and sorting by name ignores
    // case, since "arroz" precedes "Conserto". Reference and name are alternatives: "ref" finds
    // the repair and the name finds the beans. The type still restricts, so "arroz" among services
    // finds nothing.
    const std::tuple<Filter, std::string_view, Keys> cases[] = {
        {{}, "", {beans, repair, rice}},
        {{.ucTipoOrdenacao = OrdenacaoProduto::Nome}, "", {rice, repair, beans}},
        {{.ucTipoOrdenacao = OrdenacaoProduto::Classificacao}, "", {rice, beans, repair}},
        {{.ulPonteiroProdutoServicoChave = rice}, "", {rice}},
        {{.ulPonteiroTalvoProdutoServico = 71}, "", {beans}},
        {{.cTipoProdutoServico = 'S'}, "", {repair}},
        {{.ulPonteiroClassificacao = food}, "", {rice}},
        {{.ulPonteiroClassificacao = food, .ucBuscaSubClasses = 1}, "", {beans, rice}},
        {{.szReferenciaPrincipal = "ref"}, "PRETO FEIJÃO", {beans, repair}},
        {{.szCodigoProdutoServicoTalvo = "f1"}, "", {beans}},
        {{.cTipoProdutoServico = 'S'}, "arroz", {}},
    };
    for (const auto& [filter, name, expected] : cases)
        EXPECT_EQ(Search(filter, name), expected) << name;
}

TEST_P(Products, ADamagedRunFailsAndGivesNothing) {
    // Start 1 plus a count of 4294967295 is 4294967296, which wraps to 0 in 32 bits, so a check of
    // the run's end done in 32 bits would let it pass.
    const uint32_t key = AddItem(tables, {.ulPonteiroAliquotasICMS = 1, .ulQtdAliquotasICMS = UINT32_MAX});
    CCFDadosProdutoServico item;
    CCFArray<CCFDadosProdutoServico> items;
    EXPECT_EQ(data.LeProdutoServico(key, &item, LeituraProduto::ICMS), Falha(Msg::FimDeArquivo));
    // One damaged product fails the whole list, and no items are handed out.
    EXPECT_EQ(data.BuscaProdutoServico({}, &items, LeituraProduto::ICMS), Falha(Msg::FimDeArquivo));
    // The item stored above is the last one, so the next key lies beyond the end of the file.
    EXPECT_EQ(data.LeProdutoServico(key + 1, &item, LeituraProduto::Cabecalho), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(item.GetPonteiroProdutoServicoChave(), 0u);
    EXPECT_TRUE(items.IsEmpty());
}

TEST_P(Products, ClassificationsFormATree) {
    const uint32_t food = AddClass(0, "b", "Alimentos");
    const uint32_t dry = AddClass(food, "B.2", "Secos", 1);
    const uint32_t grains = AddClass(dry, "B.2.1", "Grãos nobres");
    const uint32_t fresh = AddClass(food, "b.1", "Frescos");
    const uint32_t tools = AddClass(0, "A", "Ferramentas");

    // Codes sort without regard to case: A, b, b.1, B.2.1. The inactive class B.2 is missing, yet
    // its child is listed.
    EXPECT_THAT(SearchClasses({}), ElementsAre(tools, food, fresh, grains));
    EXPECT_THAT(SearchClasses({.ulPonteiroPai = food}), ElementsAre(fresh));
    // The descent goes through the inactive class: grains is found below it, while the class
    // itself stays out.
    EXPECT_THAT(SearchClasses({.ulPonteiroPai = food, .ucBuscaSubClasses = 1}), ElementsAre(fresh, grains));
    // Code and name must both match here, unlike reference and name in the search for products.
    // The beginning "b." alone would also fit b.1.
    EXPECT_THAT(SearchClasses({.szClassificacao = "b."}, "NOBRES grãos"), ElementsAre(grains));
    EXPECT_THAT(SearchClasses({.cTipoProdutoServico = 'S'}), IsEmpty());

    CCFDadosProdutoServicoClassificacao node;
    // The node is reused from one round to the next. The inactive B.2 and the type 0 must
    // therefore clear the class found in the first round, or its key would remain.
    for (const auto& [type, code, expected] : {std::tuple{'P', "B.1", fresh}, {'P', "B.2", 0}, {0, "B.1", 0}}) {
        EXPECT_EQ(data.ExisteClassificacaoProdutoServico(type, code, &node), S_OK);
        EXPECT_EQ(node.GetPonteiroClassificacao(), expected) << code;
    }
    // An inactive class can still be read by its key.
    EXPECT_EQ(data.LeClassificacaoProdutoServico(dry, &node), S_OK);
    EXPECT_EQ(node.GetNomeClassificacao(), "Secos");
}

TEST_P(Products, ACycleOfClassificationsComesToAnEnd) {
    // The first class gets key 1 and names 2 as its parent; the second gets key 2 and names 1.
    // Going down from 1 reaches 2 and then 1 again, where the search has to stop. Each class is
    // listed once, the starting one included.
    AddClass(2, "1", "Um");
    AddClass(1, "2", "Dois");
    EXPECT_THAT(SearchClasses({.ulPonteiroPai = 1, .ucBuscaSubClasses = 1}), ElementsAre(1, 2));
}

TEST_P(Products, CachedReadsAreKeptByReadingMode) {
    const uint32_t key = AddItem(tables, {.szNomeProdutoServico = "Antes"});
    CCFDadosProdutoServico item;
    ASSERT_EQ(data.LeBufferProdutoServico(key, &item, LeituraProduto::Cabecalho), S_OK);
    // Changes the stored record behind the cache. The product's own position is used here, which
    // is a different field from the key used for reading.
    tables.Put(Catalogo::ProdutoServico, item.GetPonteiroProdutoServico(), {.szNomeProdutoServico = "Depois"});
    ASSERT_EQ(data.LeBufferProdutoServico(key, &item, LeituraProduto::Cabecalho), S_OK);
    EXPECT_EQ(item.GetNomeProdutoServico(), "Antes");
    // Another reading mode has its own cache entry, so this call reads the table and sees the new
    // name.
    ASSERT_EQ(data.LeBufferProdutoServico(key, &item, LeituraProduto::ICMS), S_OK);
    EXPECT_EQ(item.GetNomeProdutoServico(), "Depois");
}

using Categories = GoodsFixture;

TEST_F(Categories, ABranchsOwnLineWinsOverTheGeneralOnes) {
    // Stores an item whose extra lines form one run. A line without ulPonteiroFilial is a general
    // one, valid for branches that have no line of their own.
    const auto add = [&](const std::vector<REG_CF_PRODUTO_SERVICO_INFO_EXTRA>& lines, uint8_t type = 'P',
                         uint8_t deleted = 0) {
        return AddItem(tables,
                       {.ulPonteiroInfoExtra = tables.AddRun(Catalogo::ProdutoServicoInfoExtra, lines),
                        .usQtdInfoExtra = static_cast<uint16_t>(lines.size()),
                        .cTipoProdutoServico = type},
                       {.ucExcluido = deleted});
    };
    const uint32_t overridden = add({{.ulPonteiroFilial = 1, .ulPonteiroCategoria1 = 9}, {.ulPonteiroCategoria1 = 5}});
    // Of two general lines the last one counts, so this item is in category 5 and not in 9.
    const uint32_t lastGeneral = add({{.ulPonteiroCategoria1 = 9}, {.ulPonteiroCategoria3 = 5}});
    const uint32_t otherBranch = add({{.ulPonteiroFilial = 2, .ulPonteiroCategoria2 = 7}});
    const uint32_t deleted = add({{.ulPonteiroCategoria1 = 7}}, 'P', 1);
    add({{.ulPonteiroCategoria1 = 5}}, 'S');

    const auto search = [&](uint32_t branch, const CCFArray<uint32_t>& categories) {
        CCFArray<CCFDadosProdutoServico> items;
        EXPECT_EQ(data.BuscaProdutoServicoPorCategoria(branch, &categories, &items, LeituraProduto::Tudo), S_OK);
        return Column(items, &CCFDadosProdutoServico::GetPonteiroProdutoServicoChave);
    };
    // For branch 1 the first item has its own line with 9, which hides the general 5, and the
    // third has a line for branch 2 alone. The deleted product is still listed, while the service
    // in category 5 is not.
    EXPECT_THAT(search(1, {8, 7, 5}), ElementsAre(lastGeneral, deleted));
    // Branch 2 has no line in the first item, so its general line with 5 applies, and the third
    // item now matches through its own line with 7.
    EXPECT_THAT(search(2, {8, 7, 5}), ElementsAre(overridden, lastGeneral, otherBranch, deleted));
    EXPECT_THAT(search(1, {9}), ElementsAre(overridden));
    // An empty list of categories selects nothing, rather than everything.
    EXPECT_THAT(search(1, {}), IsEmpty());
}

TEST_F(Categories, BelongToTheGroupOfTheirFirstCharacter) {
    // Keys are positions from 1. Code "1" is stored twice, as 2 and as 8, and "2X" has no group
    // "2" to belong to.
    tables.AddRun(Catalogo::Categoria, {{.szCodigo = "11"},
                                        {.szCodigo = "1"},
                                        {.szCodigo = "2X"},
                                        {.ulPonteiroTalvoCategoria = 44, .ucExcluido = 1, .szCodigo = "10"},
                                        {.szCodigo = "É"},
                                        {.szCodigo = "a"},
                                        {.szCodigo = "ab"},
                                        {.szCodigo = "1"},
                                        {.szCodigo = "B"}});
    CCFArray<CCFDadosCategoria> found;
    const auto search = [&](const _REG_CF_FILTRO_CATEGORIAPS& filter) {
        EXPECT_EQ(data.BuscaCategoriaProduto(filter, &found), S_OK);
        return Column(found, &CCFDadosCategoria::GetPonteiroCategoria);
    };
    // By code this is 1, 10, 11, B, a, ab, É, so capitals come before small letters. Of the two
    // groups "1" the later one stands, "2X" is left out for want of a group, and the deleted "10"
    // stays in.
    EXPECT_THAT(search({}), ElementsAre(8, 4, 1, 9, 6, 7, 5));
    EXPECT_THAT(search({.ulPonteiroTalvoCategoria = 44}), ElementsAre(4));
    EXPECT_THAT(search({.ulPonteiroGrupo = 8}), ElementsAre(8, 4, 1));
    // Looks at the result of the search just made, which found still holds. The group itself has
    // group 0 and its members point to 8.
    EXPECT_THAT(Column(found, &CCFDadosCategoria::GetPonteiroGrupo), ElementsAre(0, 8, 8));

    CCFDadosCategoria category;
    EXPECT_EQ(data.ExisteCategoriaProduto("AB", &category), S_OK);
    // The search by code ignores case and also fills in the group: "ab" begins with "a", which is
    // category 6.
    EXPECT_EQ(category.GetPonteiroGrupo(), 6u);
    EXPECT_EQ(data.LeCategoriaProduto(7, &category), S_OK);
    EXPECT_EQ(category.GetCodigo(), "ab");
    // Reading the same category by its key does not work out the group, and the 6 from the call
    // before must not remain.
    EXPECT_EQ(category.GetPonteiroGrupo(), 0u);
}

}  // namespace
