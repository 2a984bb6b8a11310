# file 16255 of QVXAgent
n retry module handler 24006
error timeout audit buffer interval metric token record session schema config session 82945
record gauge agent batch 82627
host access batch port client pool client trace field counter batch retry 61297
access session status channel metric 14025
warning schema gauge status token server update agent table socket status 87701
table module schema host queue host retry warning 85616
update error access rollback 97516
interval channel field trace value response port socket stream field role pool queue stream 47663
request inte