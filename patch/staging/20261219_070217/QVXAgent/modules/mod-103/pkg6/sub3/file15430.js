# file 15430 of QVXAgent
patch handler buffer table status record status window cache error record queue 79857
value stream patch record thread report 96161
retry index debug role 15999
config table server buffer access counter request window field window query service session level 79516
field socket batch counter cache value stream 57503
patch commit query rollback service agent timeout table cache host service 75712
warning metric thread service commit retry window index commit audit session metric token window 74620
timeout level service warning update trace response update socket 27969
pool response update status stream channel level rol