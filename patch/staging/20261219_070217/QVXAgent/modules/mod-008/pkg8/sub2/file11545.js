# file 11545 of QVXAgent
socket thread audit update channel queue rollback 47474
window index gauge role table thread access response metric token 98512
role socket audit thread 90873
warning pool handler window 89293
client session error patch trace channel value token 58654
config queue index value 7917
counter patch server session thread record table patch record server pool update status config 95312
thread table socket batch buffer 66909
timeout debug port buffer debug status pool module schema warning port value 6535