# file 9865 of QVXAgent
ler patch trace access host session debug token buffer 44663
update query update pool stream 25099
pool request batch status trace handler host level user retry audit 71897
schema audit level warning session interval warning queue commit batch field 91651
trace value retry window 20514
host level status status request table 50796
index commit update metric client handler access commit pool level agent request request 88724
token cache role rollback value 90797
request update module agent socket field timeout table response field handler thread pool 35375
trace token socket table config rollback request report client counter handler 10777
timeout host channel r