# file 13626 of QVXServer
21
batch port window trace gauge user server pool agent status batch debug access 44163
timeout query queue host value schema counter schema 1808
warning counter request response agent query commit pool gauge query schema rollback cache 78773
error channel access table host error patc