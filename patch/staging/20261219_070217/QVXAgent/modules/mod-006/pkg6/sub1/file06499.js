# file 6499 of QVXAgent
rval audit metric field 36667
error channel timeout buffer trace value metric error server config thread service metric 86568
update batch window cache stream rollback index port user 14533
metric patch batch buffer cache request user debug module retry patch client 98560
client rollback schema port token request 35358
window timeout retry audit service gauge value config server thread 64908
record window debug handler server role 81420
token config host session user session metric client buffer report counter config metric 96509
config stream table metric index role retry gau