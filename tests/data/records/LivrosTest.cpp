#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Livros, DataObjectTest, CCFDadosContabilista, CCFDadosContribuinteSubstituto, CCFDadosAtoCotepe);
RECORD_SUITE(Livros, WireFormTest, _REG_CF_DADOS_ATO_COTEPEPS);

TEST(DadosAtoCotepe, CountsWidthsAndOrderHold) {
    CCFDadosAtoCotepe data;
    data.SetNomeFantasia(std::string(85, 'N'));
    EXPECT_EQ(data.GetNomeFantasia(), std::string(79, 'N'));
    data.AdicionaContabilista({});
    data.AdicionaContabilista({});

    const CCFDono<_REG_CF_DADOS_ATO_COTEPEPS> flat(data);
    EXPECT_EQ(flat.ucQtdContabilistas, 2);
    EXPECT_EQ(flat.ulQtdContribuintes, 0u);
    EXPECT_EQ(flat.pregContribuintes, nullptr);

    CCFDadosContribuinteSubstituto sp, rj;
    sp.SetUF("SP");
    rj.SetUF("RJ");
    CCFDadosAtoCotepe first = data, second = data;
    first.AdicionaContribuinteSubstituto(sp);
    first.AdicionaContribuinteSubstituto(rj);
    second.AdicionaContribuinteSubstituto(rj);
    second.AdicionaContribuinteSubstituto(sp);
    EXPECT_FALSE(first == second);

    // More accountants than the 8-bit count carries are refused rather than written with a wrapped count.
    for (int i = 0; i < 254; ++i)
        data.AdicionaContabilista({});
    CCFDono<_REG_CF_DADOS_ATO_COTEPEPS> written(first);
    EXPECT_THROW(data.CopiarPara(&written), std::invalid_argument);
    EXPECT_EQ(written.ucQtdContabilistas, 2) << "the record that was there stays whole";
    EXPECT_EQ(written.ulQtdContribuintes, 2u);
}
