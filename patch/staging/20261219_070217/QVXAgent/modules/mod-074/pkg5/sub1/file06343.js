# file 6343 of QVXAgent
w window value timeout update status 41550
service retry handler record batch audit patch gauge trace 5609
report field value trace batch 47717
interval buffer trace client host stream counter queue handler token debug index host client 36591
index index server agent pool schema 65654
update record client status token queue thread config config 87834
port session level access 45525
pool field audit request host port 23527
role update record metric audit thread 93849
session timeout rollback index token debug queue warning debug rollback rollback buffer 20981
error commit handler handler module module host report config socket config host 20017
metric config thread level update socket stream handler buffer 38289
schema counter port pool token level level channel commit audit record stream 97184
config stream interval status session rollback report metric metric schema window 78575
status request thread host trace metric 88756
queue session module cache index record level channel 48399
error retry metric level debug socket rollback 4142
stream token port table buffer 84619
record table host request host value patch agent 58086
report table role record value debug port audit metric queue config batch index 96076
error queue value agent report session timeout response gauge interval 29885
debug channel level handler role quer